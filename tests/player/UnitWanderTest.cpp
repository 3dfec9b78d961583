// A world unit moving on its own: wander legs and rests, the ground probe's turns, steering
// round obstacles, falling dormant when boxed in and waking through its clips.
#include <cmath>
#include <map>

#include "platform/core/Random.h"
#include "player/UnitFixture.h"

namespace {

// A direct call to Stochastic or RanMove_Player checks one decision with no frame in between,
// while Step runs whole engine frames, so the unit moves by its own update. The cases share a
// scene, so loops that run frames destroy their unit before the next one is created at the same
// spot.
class UnitWander : public UnitFixture {};

// The cases below turn a distance along the probe into a height with this factor. From 1.5 above
// the body, which stands 0.05 above its root, the floor lies 1.55 / 0.891 = 1.74 along the probe.
constexpr float kDown63 = 0.89100652f;  // sin 63°: how far the ground probe drops per unit

}  // namespace

TEST_F(UnitWander, LegsGoAlongTheFourAxesAboutEquallyFacingTheWayTheyGo) {
    ObjectControlManager& u = Unit({0, 0, 0});
    // A fixed seed makes the 400 draws the same on every run, so the count limits below cannot
    // fail by chance.
    eng::Random::Shared().Seed(11);
    std::map<std::pair<int, int>, int> seen;
    const glm::vec3 at = RootOf(u).position();
    for (int i = 0; i < 400; ++i) {
        // Stochastic uses up this leave when it picks a leg, so it is given again before each
        // draw. The root itself does not move, which is why `at` can be read once.
        u.isspeed = true;
        u.Stochastic();
        const glm::vec3 way = u.Place - at;
        EXPECT_FALSE(u.isspeed);
        EXPECT_NEAR(glm::length(way), 3, 1e-4f);
        const glm::vec3 f = RootOf(u).forward();
        EXPECT_NEAR(glm::dot(glm::normalize(way), f), 1, 1e-4f) << "faces the leg";
        // Rounding turns a leg such as (2.9999, 0.0001) into the key (3, 0), so float noise does
        // not split one direction into several.
        ++seen[{int(std::round(way.x)), int(std::round(way.z))}];
    }
    ASSERT_EQ(seen.size(), 4u);
    // An even split would be 100 legs a direction. The limits allow 30 either way, enough to catch
    // a missing or favoured axis without asking for exact equality.
    for (const auto& [way, n] : seen) {
        EXPECT_GT(n, 70) << way.first << "," << way.second;
        EXPECT_LT(n, 130) << way.first << "," << way.second;
    }
}

TEST_F(UnitWander, WithoutLeaveForANewLegOnlyTheWalkStops) {
    ObjectControlManager& u = Unit({0, 0, 0});
    Ani(u).SetFloat("Speed", 3);
    u.isspeed = false;
    // A goal that no leg from here could produce, so any write to Place would show.
    u.Place = {1, 2, 3};
    u.Stochastic();
    EXPECT_EQ(Ani(u).GetFloat("Speed"), 0);
    EXPECT_EQ(u.Place, glm::vec3(1, 2, 3));
    EXPECT_NEAR(Yaw(u), 0, 1e-3f);
}

TEST_F(UnitWander, TheGroundProbeTurnsAwayFromAStepOrAnEdgeButNotFromTheFloor) {
    struct Case {
        const char* what;
        float groundAt;  // distance of the ground along the probe; 0 = no ground in reach
        bool turns;
    };
    const glm::vec3 high{0, 10, 0};  // far above the test ground
    for (const Case& c :
         {Case{"a step right in front", 1.0f, true}, Case{"a step just inside 1.118", 1.117f, true},
          Case{"ground at 1.12", 1.12f, false}, Case{"the floor", 1.74f, false},
          Case{"no ground within 2.236", 0, true}}) {
        SCOPED_TRACE(c.what);
        ObjectControlManager& u = Unit(high);
        eng::Object* step = nullptr;
        if (c.groundAt > 0) {
            // Works back from the wanted probe distance to the height of the ground's top. For 1.0
            // the probe starts at 10.05 + 1.5 = 11.55 and drops 0.891, so the top is at 10.659.
            // The box is 0.1 thick, hence its centre sits 0.05 lower, and 10 is taken off because
            // the offset is added to a root already at height 10.
            const float top = u.gameObject()->position().y + 1.5f - c.groundAt * kDown63;
            step = Box("Step", RootOf(u).position() + glm::vec3(0, top - 10 - 0.05f, 0),
                       {6, 0.1f, 6}, kGroundLayer);
        }
        // Starting at 2 tells both outcomes apart: a turn counts on to 3, and a clear probe sets
        // the count back to 0.
        u.NumberKong = 2;
        const glm::vec3 far = RootOf(u).position() + glm::vec3(0, 0, 3);
        u.RanMove_Player(far);
        if (c.turns) {
            EXPECT_EQ(u.NumberKong, 3);
            EXPECT_NEAR(Yaw(u), 270, 1e-3f) << "a quarter turn to the left";
            // The turn also replaces the goal with a point WorkRange to the left, here 1.5 towards
            // -x, so the unit doesn't head back to the old one.
            EXPECT_NEAR(u.Place.x, RootOf(u).position().x - u.WorkRange, 1e-3f);
        } else {
            EXPECT_EQ(u.NumberKong, 0);
            EXPECT_NEAR(Yaw(u), 0, 1e-3f);
        }
        EXPECT_GT(RootOf(u).position().z, high.z + kHere.z) << "this step still walks on";
        eng::Destroy(&RootOf(u));
        if (step) eng::Destroy(step);
        // A frame lets the destroyed unit and step go before the next case builds its own in the
        // same place.
        Step();
    }
}

TEST_F(UnitWander, DormantUnitsCastNoGroundProbeButStillWalk) {
    for (Switcher s : {Switcher::Dormant_Coma, Switcher::Dormant_Wake}) {
        ObjectControlManager& u = Unit({0, 10, 0});  // no ground under it: a probe would turn it
        u.switcher = s;
        // The same call on an awake unit with no ground in reach would turn it to 270 and raise
        // NumberKong, so an unchanged yaw and a zero count show that the probe was skipped.
        u.RanMove_Player(RootOf(u).position() + glm::vec3(0, 0, 3));
        EXPECT_EQ(u.NumberKong, 0);
        EXPECT_NEAR(Yaw(u), 0, 1e-3f);
        EXPECT_GT(RootOf(u).position().z, kHere.z);
    }
}

TEST_F(UnitWander, EveryFifthArrivalIsARestAndTheNextStepThereStartsALeg) {
    ObjectControlManager& u = Unit({0, 0, 0});
    const glm::vec3 at = RootOf(u).position();
    // Four arrivals are already counted, so the next one is the fifth. Passing the unit's own
    // position as the target makes each call below an arrival.
    u.Number = 4;
    u.isspeed = false;
    u.RanMove_Player(at);
    EXPECT_EQ(u.Number, 0);
    // The rest gives the leave that was withheld above, and this is what lets the second call pick
    // a leg.
    EXPECT_TRUE(u.isspeed);
    EXPECT_EQ(u.Place, at) << "no new leg at a rest";
    EXPECT_EQ(Ani(u).GetFloat("Speed"), 0);
    u.RanMove_Player(at);
    EXPECT_EQ(u.Number, 1);
    EXPECT_NEAR(glm::distance(u.Place, at), 3, 1e-4f) << "a new leg";
}

TEST_F(UnitWander, AWalkingUnitGoesItsLegsFrameByFrameAtItsSpeed) {
    ObjectControlManager& u = Unit({0, 0, 0});
    eng::Random::Shared().Seed(5);
    Step();  // arrives where it stands and takes a leg
    const glm::vec3 from = RootOf(u).position(), goal = u.Place;
    ASSERT_NEAR(glm::distance(from, goal), 3, 1e-4f);
    // Thirty frames of 1/30 s at speed 1 cover 1 of the leg's 3 units, so no arrival or new leg
    // disturbs the measurement. The tolerance is a little more than one frame's 0.033.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_NEAR(glm::distance(RootOf(u).position(), from), 1.0f, 0.05f) << "1 unit a second";
    EXPECT_EQ(Ani(u).GetFloat("Speed"), u.WalkSpeed);
}

TEST_F(UnitWander, ObstaclesTurnItToAFreeSideAndBoxedInItFallsDormant) {
    struct Case {
        const char* what;
        bool ahead, right, left, behind;
        float yaw;  // after the step; -1: dormant
    };
    // In the order of `blocked` below: ahead, right, left, behind, for a unit facing +z. A wall
    // 0.5 thick centred at 1.2 has its near face 0.95 away, within the unit's WorkRange of 1.5.
    const glm::vec3 sides[4] = {{0, 0, 1.2f}, {1.2f, 0, 0}, {-1.2f, 0, 0}, {0, 0, -1.2f}};
    // The rows fix the order of preference: right first (90), then left (270), then back (180),
    // and dormant only when no side is left.
    for (const Case& c : {Case{"ahead", true, false, false, false, 90},
                          Case{"ahead and right", true, true, false, false, 270},
                          Case{"ahead, right and left", true, true, true, false, 180},
                          Case{"all four", true, true, true, true, -1},
                          Case{"right only: walks on", false, true, false, false, 0}}) {
        SCOPED_TRACE(c.what);
        ObjectControlManager& u = Unit({0, 0, 0});
        u.Place = RootOf(u).position() + glm::vec3(0, 0, 3);
        std::vector<eng::Object*> walls;
        const bool blocked[4] = {c.ahead, c.right, c.left, c.behind};
        for (int i = 0; i < 4; ++i)
            if (blocked[i])
                walls.push_back(Box("Wall", RootOf(u).position() + sides[i] + glm::vec3(0, 0.5f, 0),
                                    {0.5f, 1, 0.5f}, 12));
        const glm::vec3 before = RootOf(u).position();
        Step();
        if (c.yaw < 0) {
            EXPECT_EQ(u.switcher, Switcher::Dormant_Coma);
            EXPECT_TRUE(Ani(u).GetBool("Dormant"));
            EXPECT_FALSE(u.iswalk || u.iskai);
            EXPECT_EQ(RootOf(u).position(), before);
        } else {
            EXPECT_NEAR(Yaw(u), c.yaw, 1e-3f);
            EXPECT_NE(RootOf(u).position(), before);
        }
        // `go` holds the wall even in the last case, where it stands only to the right and does
        // not change the way.
        EXPECT_EQ(u.go.get() ? u.go->name() : "", "Wall");
        eng::Destroy(&RootOf(u));
        for (eng::Object* w : walls) eng::Destroy(w);
        Step();
    }
}

TEST_F(UnitWander, ADormantUnitWakesThroughItsClipsAndWalksAgain) {
    ObjectControlManager& u = Unit({0, 0, 0});
    // Puts the unit to sleep directly, without walls that would still box it in once it wakes.
    u.Decrease();
    Step();
    EXPECT_EQ(u.switcher, Switcher::Dormant_Coma);
    // The waits are tied to the clips' lengths: this one must end after the lying clip has woken
    // the unit but before it is back on its feet. Changing a clip's timing means changing them
    // too.
    engine->RunSeconds(4.2);
    EXPECT_EQ(u.switcher, Switcher::Dormant_Wake) << "the lying clip wakes it";
    EXPECT_FALSE(Ani(u).GetBool("Dormant"));
    engine->RunSeconds(1.2);
    EXPECT_EQ(u.switcher, Switcher::NormalIdle) << "and it stands up";
    EXPECT_TRUE(u.iswalk && u.iskai);
    EXPECT_EQ(u.NumberKong, 0);
}

TEST_F(UnitWander, ABusyContactIsSteeredPastAndAFreeHostileOneEngaged) {
    Tables().relation = {
        {.Name = "Foe", .Id = 1, .Nation = false, .Type = 2, .CMin = 1, .CMax = 1}};
    // Row id 1 is the AbilityId that Unit gives, and the column refers to the relation by its
    // name, so "Foe" must read the same in both tables.
    Tables().ability = {AbilityOf(1, {{&::Ability::FightA, "Foe"}})};
    for (bool busy : {true, false}) {
        SCOPED_TRACE(busy ? "busy" : "free");
        ObjectControlManager& u = Unit({0, 0, 0});
        ObjectControlManager& other = Unit({0, 0, 1.2f}, 2);
        // Keeps the contact at 1.2 ahead, so the result depends on its state and not on its own
        // wandering.
        other.iswalk = false;  // stands
        if (busy) other.switcher = Switcher::BusyState;
        const glm::vec3 before = RootOf(u).position();
        u.Place = before + glm::vec3(0, 0, 3);
        Step();
        if (busy) {
            // A busy contact is treated like a wall ahead: the unit turns right and takes no
            // target.
            EXPECT_NEAR(Yaw(u), 90, 1e-3f);
            EXPECT_TRUE(u.Enemy.empty());
        } else {
            EXPECT_EQ(RootOf(u).position(), before) << "stands at a free contact";
            EXPECT_EQ(u.switcher, Switcher::Fight_Stand);
            ASSERT_EQ(u.Enemy.size(), 1u);
            EXPECT_EQ(u.Enemy[0].get(), other.gameObject());
        }
        eng::Destroy(&RootOf(u));
        eng::Destroy(&RootOf(other));
        Step();
    }
}
