// The Harbour's hazards beside the player figure on the real "Main" scene: eagles that pass or
// swoop on the figure, rocks that fall and go, and the raider ship that hunts the figure with
// broadsides until the figure's strikes sink it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/CombatTools.h"
#include "player/EnemyMoveAi.h"
#include "player/FeiYing.h"
#include "player/HdShip.h"
#include "player/LuoShi.h"
#include "player/PlayerAction.h"
#include "player/ToAtt.h"
#include "player/Trajectory.h"
#include "player/WorkFixture.h"

namespace {

// Puts one hazard at a time beside a figure that has 20 hit points and no defence, so a hit costs
// exactly the hazard's attack. A test places the hazard, forces the state it needs through public
// fields, then either calls one of the hazard's methods directly or runs frames, and reads the
// same fields back. Direct calls isolate a single decision at an exact distance; frames bring in
// physics, triggers and delayed calls. Cases that share a scene destroy their hazard and its balls
// before the next case, because the helpers search the whole scene.
class Hazards : public WorkFixture {
protected:
    void SetUp() override {
        WorkFixture::SetUp();
        Record().Hp = move->Hp = 20;
        Record().Defense = 0;
    }
    // An eagle of the real template, its flight not set up yet.
    ToAtt& Eagle() {
        eng::Object* o = eng::Instantiate("Obj/Npc/DaYing");
        EXPECT_TRUE(o) << "the eagle's template";
        return *o->AddComponent<ToAtt>();
    }
    std::vector<ToAtt*> Eagles() { return engine->scene().FindComponents<ToAtt>(); }
    // Counts scene roots only, by name, so a rock placed under another object would be missed.
    size_t Rocks() {
        size_t n = 0;
        for (const auto& r : engine->scene().roots())
            if (r->name() == "Shi") ++n;
        return n;
    }
    // The raider ship of the real template `offset` from the figure, set up.
    HdShip& Ship(glm::vec3 offset) {
        eng::Object* o = eng::Instantiate("Obj/Npc/RaiderShip");
        EXPECT_TRUE(o) << "the ship's template";
        o->SetPosition(kStand + offset);
        engine->RunFrames(1);
        return *o->GetComponent<HdShip>();
    }
    // Pursuing the figure already, broadside when asked, standing still so distances hold.
    HdShip& Hunting(glm::vec3 offset, bool broadside, bool loaded = false) {
        // Ship() runs a frame, in which the ship may already notice the figure, sail or fire.
        // Everything that frame could have changed is put back before the wanted state is forced.
        HdShip& ship = Ship(offset);
        ship.CancelInvoke();  // whatever it did in its first frame
        ship.gameObject()->SetPosition(kStand + offset);
        // Balls() returns its own list, so destroying while looping is fine. A ball left over from
        // the set-up frame would spoil the later counts.
        for (Trajectory* b : Balls()) engine->scene().DestroyImmediate(b->gameObject());
        ship.GO = figure;
        ship.isAtt = true;
        ship.isJZ = broadside;
        ship.isZd = loaded;
        ship.SailSpeed = 0;
        return ship;
    }
    std::vector<Trajectory*> Balls() {
        std::vector<Trajectory*> out;
        for (Trajectory* t : engine->scene().FindComponents<Trajectory>())
            if (t->Type == 3) out.push_back(t);
        return out;
    }
    // Each frame lasts exactly one fixed step of 0.02 s, so step counts convert straight to time:
    // 50 steps are one second.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }
    // Flight steps of `eagle` alone, without running the frame (nothing else moves).
    static void Fly(ToAtt& eagle, int n) {
        for (int i = 0; i < n; ++i) eagle.FixedUpdate();
    }
};

// The first number picks the edge and the second the place along it: 1 and 64 start at x 0, z 64,
// while 0 and 14 start at x 14, z 0. The leave point lies at 65 on the crossed axis and at 65 less
// the draw on the other, so 14 leaves at 51. Swoops fly at height 4, passes at height 20.
TEST_F(Hazards, AnEagleStartsAtTheEdgeItDrewAndLeavesAcrossTheSquare) {
    struct Case {
        bool swoop;
        int a, b;
        glm::vec3 start, leave;
        int state, attack;
        float speed;
    };
    for (const Case& c : {Case{true, 1, 64, {0, 4, 64}, {65, 4, 1}, ToAtt::kApproach, 2, 10},
                          Case{true, 0, 0, {0, 4, 0}, {65, 4, 65}, ToAtt::kApproach, 2, 10},
                          Case{false, 0, 14, {14, 20, 0}, {51, 20, 65}, ToAtt::kPass, 0, 5},
                          Case{false, 1, 3, {0, 20, 3}, {65, 20, 62}, ToAtt::kPass, 0, 5}}) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        ToAtt& e = Eagle();
        if (c.swoop)
            e.SwoopFrom(c.a, c.b);
        else
            e.PassFrom(c.a, c.b);
        EXPECT_EQ(e.o, c.start);
        EXPECT_EQ(e.p, c.leave);
        EXPECT_EQ(e.gameObject()->position(), c.start);
        EXPECT_EQ(e.Type, c.state);
        EXPECT_EQ(e.Attack, c.attack);
        EXPECT_FLOAT_EQ(e.speed, c.speed);
        EXPECT_TRUE(e.AttP == figure);
        ASSERT_TRUE(e.rig);
        // The mask drops the position bits. Rotation about y has to stay free, since the eagle
        // turns to its heading while it must not pitch or roll.
        EXPECT_EQ(e.rig->constraints & eng::Rigidbody::kFreezeRotation,
                  eng::Rigidbody::kFreezeRotationX | eng::Rigidbody::kFreezeRotationZ);
        if (c.swoop) {
            // The aim takes the figure's x and z but the eagle's own height, which keeps the
            // approach level until the dive.
            EXPECT_EQ(e.Att, glm::vec3(kStand.x, 4, kStand.z));
        }
        engine->scene().DestroyImmediate(e.gameObject());
    }
}

TEST_F(Hazards, TheApproachTurnsIntoTheDiveJustUnderFiveAndAHalf) {
    // One step at speed 10 covers 0.2.
    struct Case {
        float from;
        bool dives;
    };
    // The distance is judged after the move: 5.75 becomes 5.55 and the approach goes on, while
    // 5.65 becomes 5.45 and the dive begins. Judged before the move, neither case would dive.
    for (const Case& c : {Case{5.75f, false}, Case{5.65f, true}}) {
        SCOPED_TRACE(c.from);
        ToAtt& e = Eagle();
        e.SwoopFrom(0, 0);
        e.gameObject()->SetPosition(kStand + glm::vec3(c.from, 2, 0));
        // The aim is raised to the eagle's height so that the distance is purely horizontal and
        // equals the case's number.
        e.Att = kStand + glm::vec3(0, 2, 0);
        Fly(e, 1);
        EXPECT_EQ(e.Type, c.dives ? ToAtt::kDive : ToAtt::kApproach);
        EXPECT_FLOAT_EQ(e.speed, c.dives ? 20 : 10);
        if (c.dives) {
            EXPECT_EQ(e.Att, kStand + glm::vec3(0, 0.5f, 0)) << "over the figure, fixed";
        }
        engine->scene().DestroyImmediate(e.gameObject());
    }
}

// The strike is called directly, so no flight step alters the distance. The reach includes 1
// itself, and a hit takes 2 from both the record and the live figure. Whatever the outcome, the
// eagle goes on to leave.
TEST_F(Hazards, TheSwoopHitsAFigureAtMostOneAwayWhileAttacksAreOnAndLeavesEitherWay) {
    struct Case {
        const char* what;
        float apart;
        bool attacks;
        int hpBefore, hpAfter;
        bool dead;
    };
    for (const Case& c :
         {Case{"exactly 1", 1, true, 20, 18, false}, Case{"1.01 away", 1.01f, true, 20, 20, false},
          Case{"attacks off", 0, false, 20, 20, false}, Case{"2 left", 0.5f, true, 2, 0, true},
          Case{"already dead", 0, true, 0, 0, true}}) {
        SCOPED_TRACE(c.what);
        UiManager::_Instance->isWhetherAttack = c.attacks;
        Record().Hp = move->Hp = c.hpBefore;
        ToAtt& e = Eagle();
        e.SwoopFrom(0, 0);
        e.gameObject()->SetPosition(figure->position() + glm::vec3(c.apart, 0, 0));
        eng::Log::Clear();
        e.DoAtt();
        EXPECT_EQ(Record().Hp, c.hpAfter);
        EXPECT_EQ(move->Hp, c.hpAfter);
        EXPECT_EQ(e.Type, ToAtt::kLeave);
        // The attack flag tells of a death only where points were lost. With attacks off it is
        // already false although the figure lives, and a figure at 0 loses nothing.
        if (c.hpBefore != c.hpAfter) {
            EXPECT_EQ(!UiManager::_Instance->isWhetherAttack, c.dead) << "the death check ran";
        }
        engine->scene().DestroyImmediate(e.gameObject());
        Tools::Revive();
    }
}

TEST_F(Hazards, ASwoopingEagleWithoutAFigureOnlyCrossesAndOneWhoseFigureGoesLeaves) {
    // The hub's player must be cleared before the swoop is set up, because that is when the eagle
    // picks its target. Without one it starts in the leave state with attack 0.
    UiManager::_Instance->player = nullptr;
    ToAtt& lone = Eagle();
    lone.SwoopFrom(0, 10);
    EXPECT_EQ(lone.Type, ToAtt::kLeave);
    EXPECT_EQ(lone.Attack, 0);
    Fly(lone, 3);  // no figure is ever read
    EXPECT_EQ(lone.Type, ToAtt::kLeave);
    UiManager::_Instance->player = figure;

    ToAtt& e = Eagle();
    e.SwoopFrom(0, 10);
    Fly(e, 2);
    // The figure vanishes in mid-approach, and a single further step must notice this. The two
    // steps after it show the eagle getting nearer to its leave point rather than hanging still.
    engine->scene().DestroyImmediate(figure);
    Fly(e, 1);
    EXPECT_EQ(e.Type, ToAtt::kLeave);
    const glm::vec3 before = e.gameObject()->position();
    Fly(e, 1);
    EXPECT_LT(glm::distance(e.gameObject()->position(), e.p), glm::distance(before, e.p));
}

TEST_F(Hazards, ALeavingEagleIsRemovedAtItsLeavePoint) {
    ToAtt& e = Eagle();
    e.PassFrom(0, 0);
    e.Type = ToAtt::kLeave;
    // A pass flies at speed 5, or 0.1 a step, so one step brings the eagle from 0.55 to 0.45 of
    // its leave point, which is close enough for removal.
    e.gameObject()->SetPosition(e.p + glm::vec3(0, 0, -0.55f));
    // The weak reference turns false once the object is destroyed; `e` must not be touched after
    // the step.
    eng::Ref<eng::Object> eagle = e.gameObject();
    Steps(1);
    EXPECT_FALSE(eagle);
}

TEST_F(Hazards, TheUnselectedStepsPassOnToThePassAndTheLeave) {
    ToAtt& e = Eagle();
    e.SwoopFrom(0, 0);
    e.gameObject()->SetPosition({10, 4, 10});
    e.Att = {10.3f, 4, 10};
    e.GoLe();
    EXPECT_EQ(e.Type, ToAtt::kPass);
    // The heading is set to +z so that the next aim can be predicted: Le() moves it 10 units along
    // the heading, from z 10 to z 20, with x staying at 10.3.
    e.gameObject()->LookAt(e.gameObject()->position() + glm::vec3(0, 0, 1));
    e.Le();
    EXPECT_EQ(e.Type, ToAtt::kLeave);
    EXPECT_NEAR(glm::distance(e.Att, glm::vec3(10.3f, 4, 20)), 0, 1e-4);
}

// After a scene's start-up: an eagle passes after 5 s and the next swoops at 65 s for 2 hit
// points, then flies away and is gone; while attacks are off the kinds wait.
TEST_F(Hazards, TheSpawnerSendsAPassingEagleAt5SAndASwoopingOneAt65S) {
    engine->scene().CreateObject("Eagles")->AddComponent<FeiYing>();
    eng::Log::Clear();
    // Each spawn is bracketed by a look 0.1 s before it and another 0.1 s after it, so the lengths
    // played add up: 4.9, 5.1, 64.9, 65.1.
    Play(4.9f);
    EXPECT_TRUE(Eagles().empty());
    Play(0.2f);
    ASSERT_EQ(Eagles().size(), 1u);
    ToAtt& passing = *Eagles()[0];
    EXPECT_EQ(passing.gameObject()->name(), "Ying");
    EXPECT_FLOAT_EQ(passing.gameObject()->localScale().x, 0.5f);
    EXPECT_EQ(passing.Type, ToAtt::kPass);
    EXPECT_TRUE(eng::Log::Contains("yingfei"));

    Play(59.8f);  // 64.9 s
    const int hp = Record().Hp;
    Play(0.2f);
    std::vector<ToAtt*> swooping;
    // The earlier passing eagle may still be in the air, so the swooping one is told apart by its
    // attack of 2.
    for (ToAtt* e : Eagles())
        if (e->Attack == 2) swooping.push_back(e);
    ASSERT_EQ(swooping.size(), 1u);
    EXPECT_FLOAT_EQ(swooping[0]->gameObject()->localScale().x, 0.8f);
    eng::Ref<eng::Object> eagle = swooping[0]->gameObject();
    Play(40);  // across the square to the figure and beyond
    EXPECT_EQ(Record().Hp, hp - 2);
    EXPECT_EQ(move->Hp, hp - 2);
    EXPECT_FALSE(eagle) << "gone at its leave point";

    // 125 s with attacks off: nothing, and the next (185 s) is still a passing one.
    UiManager::_Instance->isWhetherAttack = false;
    // Reaches 125.1 s. The skipped turn must not use up a kind: had it done so, the eagle at 185 s
    // would be a swooping one.
    Play(20);
    EXPECT_TRUE(Eagles().empty());
    UiManager::_Instance->isWhetherAttack = true;
    Play(60);
    ASSERT_FALSE(Eagles().empty());
    EXPECT_EQ(Eagles().back()->Type, ToAtt::kPass);
}

TEST_F(Hazards, RocksFallEveryFiveSecondsOnlyWhileAttacksAreOnAndNeverPileUp) {
    engine->scene().CreateObject("Rockfall")->AddComponent<LuoShi>();
    Play(1.9f);
    EXPECT_EQ(Rocks(), 0u);
    Play(0.2f);
    ASSERT_EQ(Rocks(), 1u);
    eng::Object* rock = engine->scene().Find("Shi");
    ASSERT_TRUE(rock && rock->GetComponent<ToAtt>());
    // A rock carries the same component as the eagles but in the idle state, so Eagles() would
    // count rocks too.
    EXPECT_EQ(rock->GetComponent<ToAtt>()->Type, ToAtt::kNone);
    const float top = rock->position().y;
    Play(2.5f);
    EXPECT_LT(rock->position().y, top) << "it fell";
    EXPECT_GE(rock->position().y, top - 12.001f) << "as far as the ground";
    size_t most = 0;
    // Thirty seconds are looked at in 0.02 s slices, so even a brief overlap of two rocks would
    // raise the maximum.
    for (int i = 0; i < 30 * 50; ++i) {
        Play(0.02f);
        most = std::max(most, Rocks());
    }
    EXPECT_EQ(most, 1u) << "each rock is gone before the next falls";
    UiManager::_Instance->isWhetherAttack = false;
    Play(10);
    EXPECT_EQ(Rocks(), 0u);
}

TEST_F(Hazards, TheShipNoticesTheFigureInItsTriggerAndSailsAtIt) {
    HdShip& ship = Ship({7.5f, 0, 0});
    EXPECT_EQ(ship.HP, 30);
    EXPECT_EQ(ship.Att, 4);
    EXPECT_FALSE(ship.gameObject()->GetComponent<EnemyMoveAi>()->enabled());
    Steps(2);
    EXPECT_TRUE(ship.isAtt);
    EXPECT_TRUE(ship.GO == figure);
    EXPECT_EQ(ship.rig->constraints & eng::Rigidbody::kFreezeRotation,
              eng::Rigidbody::kFreezeRotationX | eng::Rigidbody::kFreezeRotationZ);
    const float before = glm::distance(ship.gameObject()->position(), figure->position());
    // Ten steps at speed 2 cover 0.4. From 7.5 away the ship stays well beyond 6, so it is still
    // closing in and has not turned its side.
    Steps(10);
    EXPECT_NEAR(glm::distance(ship.gameObject()->position(), figure->position()),
                before - 10 * 2 * 0.02f, 1e-3);
    EXPECT_NEAR(glm::dot(ship.gameObject()->forward(), glm::vec3(-1, 0, 0)), 1, 1e-4);

    UiManager::_Instance->isWhetherAttack = false;
    const glm::vec3 stood = ship.gameObject()->position();
    Steps(10);
    EXPECT_EQ(ship.gameObject()->position(), stood) << "still while attacks are off";
    UiManager::_Instance->isWhetherAttack = true;
    engine->scene().DestroyImmediate(figure);
    Steps(1);
    EXPECT_FALSE(ship.isAtt) << "the figure has gone";
}

// Both limits are strict: 5.9 turns the side but 6 does not, and 8 keeps it but 8.1 gives it up.
// Between 6 and 8 the ship keeps whichever mode it is in, so it does not flicker at one border.
TEST_F(Hazards, TheShipTurnsItsSideNearerThanSixAndClosesInAgainBeyondEight) {
    struct Case {
        const char* what;
        float apart;
        bool broadside, then;
    };
    for (const Case& c :
         {Case{"5.9 approaching", 5.9f, false, true}, Case{"6 approaching", 6, false, false},
          Case{"8 broadside", 8, true, true}, Case{"8.1 broadside", 8.1f, true, false}}) {
        SCOPED_TRACE(c.what);
        HdShip& ship = Hunting({c.apart, 0, 0}, c.broadside, true);
        ship.MoveTo();
        EXPECT_EQ(ship.isJZ, c.then);
        if (!c.broadside && c.then) {
            // This first turn goes to heading 90, which is +x and here points straight away from
            // the figure. It is not yet the square turn.
            EXPECT_NEAR(glm::dot(ship.gameObject()->forward(), glm::vec3(1, 0, 0)), 1, 1e-4)
                << "heading 90";
            EXPECT_FALSE(ship.isZd) << "fired at once";
            EXPECT_EQ(Balls().size(), 1u);
        }
        if (!c.broadside && !c.then) {
            EXPECT_TRUE(ship.isZd);
        }
        for (Trajectory* b : Balls()) engine->scene().DestroyImmediate(b->gameObject());
        engine->scene().DestroyImmediate(ship.gameObject());
    }
}

TEST_F(Hazards, InBroadsideTheShipTurnsSquareToTheFigureOnlyBetweenTheHeadingThresholds) {
    struct Case {
        float dirZ;
        bool turns;
    };
    for (const Case& c : {Case{0.04f, false}, Case{0.06f, true}, Case{0.5f, true},
                          Case{-0.5f, true}, Case{0.94f, true}, Case{0.96f, false}}) {
        SCOPED_TRACE(c.dirZ);
        // A unit direction from ship to figure whose z is the case's number; the ship is then
        // placed 5 back along it, inside broadside range.
        const glm::vec3 way{std::sqrt(1 - c.dirZ * c.dirZ), 0, c.dirZ};
        HdShip& ship = Hunting(-way * 5.0f, true);
        // Heading 180 gives z -1, whereas a square heading has a positive z, so a kept heading
        // cannot pass for a turned one.
        ship.gameObject()->SetEulerAngles({0, 180, 0});
        ship.MoveTo();
        const glm::vec3 heading = ship.gameObject()->forward();
        if (c.turns) {
            // Square means a zero dot product: (-z/x, 0, 1) with (x, 0, z) gives -z + z. For z 0.5
            // the heading is about (-0.58, 0, 1) before normalising.
            const glm::vec3 square = glm::normalize(glm::vec3(-way.z / way.x, 0, 1));
            EXPECT_NEAR(glm::dot(heading, square), 1, 1e-4);
            EXPECT_NEAR(glm::dot(heading, way), 0, 1e-4) << "its side to the figure";
        } else {
            EXPECT_NEAR(heading.z, -1, 1e-4) << "kept";
        }
        engine->scene().DestroyImmediate(ship.gameObject());
    }
}

TEST_F(Hazards, ASalvoFiresTwoBallsFromTheSideNearerTheFigureAndEqualSidesFireTheOther) {
    struct Case {
        const char* what;
        glm::vec3 offset;  // the ship from the figure, heading 90
        const char *first, *second;
    };
    // Heading 90: "PaoA" (port) lies on +z, "PaoB" on -z.
    for (const Case& c : {Case{"figure to port", {0, 0, -5}, "PaoC", "PaoD"},
                          Case{"figure to starboard", {0, 0, 5}, "PaoE", "PaoF"},
                          Case{"figure dead ahead", {-5, 0, 0}, "PaoE", "PaoF"}}) {
        SCOPED_TRACE(c.what);
        HdShip& ship = Hunting(c.offset, true);
        ship.gameObject()->SetEulerAngles({0, 90, 0});
        // The first ball leaves during the call and the second is delayed by 0.1 s, so exactly one
        // exists here.
        ship.KaiPao();
        std::vector<Trajectory*> balls = Balls();
        ASSERT_EQ(balls.size(), 1u);
        const eng::Object& first = *ship.gameObject()->Find(c.first);
        EXPECT_LT(glm::distance(balls[0]->_startPos, first.position()), 0.05f);
        EXPECT_TRUE(balls[0]->gameObject()->parent() == nullptr) << "detached from the cannon";
        EXPECT_EQ(balls[0]->harm, 4);
        EXPECT_TRUE(balls[0]->iskai);
        Steps(6);  // 0.1 s and the frame that runs it
        balls = Balls();
        ASSERT_EQ(balls.size(), 2u);
        const eng::Object& second = *ship.gameObject()->Find(c.second);
        bool fromSecond = false;
        // The list's order is not relied on: any ball that started at the second cannon will do.
        for (Trajectory* b : balls)
            fromSecond |= glm::distance(b->_startPos, second.position()) < 0.05f;
        EXPECT_TRUE(fromSecond);
        for (Trajectory* b : Balls()) engine->scene().DestroyImmediate(b->gameObject());
        engine->scene().DestroyImmediate(ship.gameObject());
    }
}

// The figure strikes the ship down while it circles and fires: two balls per 3.1 s, then it sinks
// once, pays out, and is gone 10 s later.
TEST_F(Hazards, TheShipBroadsidesEvery3Point1SecondsUntilStruckToZeroAndSinksOnce) {
    HdShip& ship = Ship({5, 0, 0});
    ship.SailSpeed = 0;  // stays in range while the salvos are counted
    eng::Ref<eng::Object> hull = ship.gameObject();
    std::set<Trajectory*> seen;
    std::vector<int> firedAt;
    for (int step = 0; step < 500; ++step) {  // 10 s
        Steps(1);
        for (Trajectory* b : Balls())
            if (seen.insert(b).second) firedAt.push_back(step);
    }
    // Salvos start about 3.1 s apart, near 0, 3.1, 6.2 and 9.3 s; a fifth would come after the 10
    // s.
    ASSERT_EQ(firedAt.size(), 8u) << "four salvos of two";
    for (size_t i = 0; i + 1 < firedAt.size(); i += 2) {
        EXPECT_EQ(firedAt[i + 1] - firedAt[i], 5) << "0.1 s apart";
        if (i + 2 < firedAt.size()) {
            // reloaded 3 s after the second ball, fired at the next step
            EXPECT_GE(firedAt[i + 2] - firedAt[i], 155) << "3.1 s at least";
            EXPECT_LE(firedAt[i + 2] - firedAt[i], 157);
        }
    }

    auto* record = hull->GetComponent<EnemyMoveAi>();
    PlayerAction* action = move->BodyAction();
    ASSERT_TRUE(action);
    // Sets up a strike by hand: a range of 10 reaches the ship 5 away, which is made the figure's
    // current enemy target.
    Record().MaxAttRange = 10;
    move->go = hull.get();
    move->isAttack = true;
    move->GoType = TargetKind::Enemy;
    const int exp = Record().Exp;
    action->Attack = 20;
    action->SubtractHp();
    EXPECT_EQ(record->Hp, 11) << "20 less its defence of 1";
    Steps(1);
    EXPECT_EQ(ship.HP, 11) << "the ship follows its record";
    EXPECT_FALSE(ship.isDel);
    // A second 19 exceeds the 11 left, so this strike sinks the ship at the next step. Its own
    // component then switches off and the record's takes over the sinking.
    action->SubtractHp();
    Steps(1);
    EXPECT_TRUE(ship.isDel);
    EXPECT_FALSE(ship.enabled());
    EXPECT_TRUE(record->enabled());
    EXPECT_TRUE(record->chuan);
    EXPECT_TRUE(record->pch == hull);
    EXPECT_EQ(record->ChEnd, kStand + glm::vec3(5, -10, 0));
    for (const auto& c : hull->components())
        if (auto* sphere = dynamic_cast<eng::SphereCollider*>(c.get())) {
            // Solid spheres are switched off while trigger spheres stay on.
            EXPECT_EQ(sphere->enabled(), sphere->isTrigger);
        }
    const float top = hull->position().y;
    Play(4);
    EXPECT_EQ(Record().Exp, exp + 25) << "paid";
    EXPECT_NEAR(hull->position().y, top - 2, 0.05f) << "sinking half a unit a second";
    Play(6.5f);
    EXPECT_EQ(Record().Exp, exp + 25) << "once";
    EXPECT_FALSE(hull) << "gone 10 s after it sank";
}

}  // namespace
