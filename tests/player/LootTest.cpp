// Loot on the real "Main" scene: the death payout, the two object-drop rolls over DropNpc rows,
// and the hop and fall a dropped object makes before it can be used, until its lifetime ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/GameFixture.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"
#include "player/BotanyInteraction.h"
#include "player/DropEnemy.h"
#include "player/DropNpcH.h"
#include "player/LootTools.h"

namespace {

// Each test writes drop rows into the loaded tables, calls one of the Tools drop functions on a
// source object, and looks at the objects that then stand in the scene. Table rows share one group
// id, so a single call rolls every row a test has added. Results are found again by their world
// object id, not through a return value. Motion and lifetime are watched by playing fixed steps
// until a collider comes on or an object is gone.
constexpr int kGroup = 950;
constexpr int kFallenLog = 9119;  // a kind-9 object with its template and work rule
constexpr glm::vec3 kSource(40, 3, 40);

class Loot : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartNewRecordIn("Main");
        source = engine->scene().CreateObject("Source");
        source->SetPosition(kSource);
    }
    ::Archive& Record() { return UiManager::_Instance->PlayerRecord(); }
    // A ratio of 10000 lies above the highest roll, 9999, so such a row is sure to drop.
    void Row(int type, int ratio, int npc = kFallenLog) {
        Tables().dropnpc.push_back({.Id = kGroup, .Type = type, .Ratio = ratio, .NpcId = npc});
    }
    // Finds drops by Id across the whole scene, so objects left from an earlier call are counted
    // too; callers compare sizes or clear the old ones first.
    std::vector<BotanyInteraction*> Dropped() {
        std::vector<BotanyInteraction*> out;
        for (BotanyInteraction* res : engine->scene().FindComponents<BotanyInteraction>())
            if (res->Id == kFallenLog) out.push_back(res);
        return out;
    }
    // Each frame lasts exactly one fixed step, which lets the tests turn step counts into seconds.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }
    bool Shows(const std::string& words) {
        for (const eng::Text* t : engine->scene().FindComponents<eng::Text>())
            if (t->text == words) return true;
        return false;
    }
    // A seed whose first roll of 0..9999 is `roll`.
    static uint32_t SeedRolling(int roll) {
        // Tries seeds in turn on a private generator, leaving the shared one alone. A roll outside
        // 0..9999 would never be found.
        for (uint32_t seed = 1;; ++seed)
            if (eng::Random(seed).Range(0, 10000) == roll) return seed;
    }

    eng::Object* source = nullptr;
};

TEST_F(Loot, EveryRowOfAGroupRollsOnItsOwnAgainstItsRatio) {
    Row(1, 10000);
    Row(1, 10000);
    for (int death = 1; death <= 3; ++death) Tools::DropAllHop(kGroup, *source);
    EXPECT_EQ(Dropped().size(), 6u) << "two sure rows drop two objects at every death";

    struct Roll {
        int roll, ratio;
        bool drops;
    };
    // A row drops when the roll is not above its ratio. Ratio 0 therefore still pays on a roll of
    // 0, -1 never pays, and 9999 always does.
    for (const Roll& r : {Roll{0, 0, true}, Roll{1, 0, false}, Roll{0, -1, false},
                          Roll{9999, 9999, true}, Roll{9999, 9998, false}}) {
        SCOPED_TRACE("roll " + std::to_string(r.roll) + " against " + std::to_string(r.ratio));
        // Replacing the whole table leaves one row to roll, so the seeded first number belongs to
        // it.
        Tables().dropnpc.assign(1,
                                {.Id = kGroup, .Type = 1, .Ratio = r.ratio, .NpcId = kFallenLog});
        // No frame runs between rolls, so earlier drops are still there and only the difference
        // counts.
        const size_t before = Dropped().size();
        eng::Random::Shared().Seed(SeedRolling(r.roll));
        Tools::DropAllHop(kGroup, *source);
        EXPECT_EQ(Dropped().size() - before, r.drops ? 1u : 0u);
    }
}

TEST_F(Loot, ARowsTypeMovesAResourcesDropButNotACreatures) {
    struct Case {
        int type;
        bool byKind;
        const char* motion;  // "hop", "fall" or "" for nothing
        float lift;
    };
    // By kind, type 1 hops, types 2 and 3 fall from 3 and 2 units up, and type 4 makes nothing.
    // DropAllHop ignores the type: even type 4 hops.
    const std::vector<Case> cases = {{1, true, "hop", 0},  {2, true, "fall", 3},
                                     {3, true, "fall", 2}, {4, true, "", 0},
                                     {2, false, "hop", 0}, {4, false, "hop", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) +
                     (c.byKind ? " from a resource" : " from a creature"));
        Tables().dropnpc.assign(
            1, {.Id = kGroup, .Type = c.type, .Ratio = 10000, .NpcId = kFallenLog});
        // The previous case's object has to leave the scene before the next roll, or it would be
        // counted as a new drop; the frame below completes the destruction.
        for (BotanyInteraction* old : Dropped()) eng::Destroy(old->gameObject());
        engine->RunFrames(1);
        if (c.byKind)
            Tools::DropByKind(kGroup, *source);
        else
            Tools::DropAllHop(kGroup, *source);
        const std::vector<BotanyInteraction*> made = Dropped();
        // Has to be an ASSERT, because the code below takes the front of the list.
        ASSERT_EQ(made.size(), std::string(c.motion).empty() ? 0u : 1u);
        if (made.empty()) continue;
        eng::Object& drop = *made.front()->gameObject();
        EXPECT_EQ(drop.position(), kSource) << "made where the source stands";
        EXPECT_FALSE(drop.GetComponent<eng::BoxCollider>()->enabled());
        EXPECT_EQ(bool(drop.GetComponent<DropEnemy>()), std::string(c.motion) == "hop");
        auto* fall = drop.GetComponent<DropNpcH>();
        ASSERT_EQ(bool(fall), std::string(c.motion) == "fall");
        if (fall) {
            // The lift is only stored in p at this point: the object itself still stands at the
            // source until frames run.
            EXPECT_EQ(fall->p, glm::vec3(0, c.lift, 0));
        }
    }
}

TEST_F(Loot, AHopSpeedTooSlowToLeaveTheBodyIsRaised) {
    struct Case {
        glm::vec2 drawn, speed;
    };
    // A pair whose squares sum to less than 2 gets 4 added to both parts. (-1, 0.9) sums to 1.81
    // and becomes (3, 4.9), while (1, 1) sums to exactly 2 and stays.
    for (const Case& c :
         {Case{{0.5f, 0.5f}, {4.5f, 4.5f}}, Case{{1, 1}, {1, 1}}, Case{{-1, 0.9f}, {3, 4.9f}},
          Case{{-8, 8}, {-8, 8}}, Case{{0, 0}, {4, 4}}})
        EXPECT_EQ(DropEnemy::Spread(c.drawn.x, c.drawn.y), c.speed)
            << c.drawn.x << ", " << c.drawn.y;
}

// The hop rises about 0.8 at its middle, lands 0.3 s later on the source's height with the
// collider on and full size, never farther than 0.3 x 8 along each axis.
TEST_F(Loot, AHopGrowsRisesAndLandsWithItsColliderOn) {
    Row(1, 10000);
    Tools::DropAllHop(kGroup, *source);
    eng::Object& drop = *Dropped().front()->gameObject();
    float top = 0;
    int steps = 0;
    // The cap of 100 steps turns a drop that never lands into a failed check instead of an endless
    // loop.
    while (!drop.GetComponent<eng::BoxCollider>()->enabled() && steps < 100) {
        Steps(1);
        ++steps;
        top = std::max(top, drop.position().y - kSource.y);
        // Size is checked only in flight, since the step that turns the collider on also brings
        // the object to full size.
        if (!drop.GetComponent<eng::BoxCollider>()->enabled()) {
            EXPECT_LT(drop.localScale().x, 1.0f);
        }
    }
    EXPECT_NEAR(steps * eng::Time::fixedDeltaTime(), 0.3f + 0.02f, 0.021f);
    EXPECT_NEAR(top, 0.8f, 0.01f);
    EXPECT_FLOAT_EQ(drop.position().y, kSource.y);
    EXPECT_EQ(drop.localScale(), glm::vec3(1));
    EXPECT_LE(std::abs(drop.position().x - kSource.x), 0.3f * 8);
    EXPECT_LE(std::abs(drop.position().z - kSource.z), 0.3f * 8);
    const DropEnemy& hop = *drop.GetComponent<DropEnemy>();
    // The drawn speeds stay readable after landing; 2 is the same floor on the squared sum that
    // Spread keeps.
    EXPECT_GE(hop.str_x * hop.str_x + hop.str_z * hop.str_z, 2.0f);
}

TEST_F(Loot, AFallStartsAboveTheSourceAndLandsOnItsHeight) {
    Tables().dropnpc.push_back({.Id = kGroup, .Type = 2, .Ratio = 10000, .NpcId = kFallenLog});
    Tools::DropByKind(kGroup, *source);
    eng::Object& drop = *Dropped().front()->gameObject();
    Steps(1);
    EXPECT_GT(drop.position().y, kSource.y + 2.9f) << "the fall begins 3 units up";
    int steps = 1;
    // Counting starts at 1 because one step has already been played above.
    while (!drop.GetComponent<eng::BoxCollider>()->enabled() && steps < 100) {
        Steps(1);
        ++steps;
    }
    // 0.45 s of falling, seen landed two steps later
    EXPECT_NEAR(steps * eng::Time::fixedDeltaTime(), 0.48f, 0.03f);
    EXPECT_FLOAT_EQ(drop.position().y, kSource.y);
    EXPECT_LE(std::abs(drop.position().x - kSource.x), 2 * 0.5f);
    EXPECT_FALSE(drop.GetComponent<DropNpcH>()->isDown);
}

TEST_F(Loot, ADroppedObjectLeavesTheScene30SecondsAfterItWasMade) {
    // One hopping and one falling drop, so the lifetime is checked for both kinds of motion.
    Row(1, 10000);
    Row(2, 10000);
    Tools::DropByKind(kGroup, *source);
    ASSERT_EQ(Dropped().size(), 2u);
    // Adding 0.5 rounds to the nearest whole number, so a quotient just under it is not cut down
    // by one.
    const int perSecond = int(1 / eng::Time::fixedDeltaTime() + 0.5f);
    // With 50 steps a second this is 1450 + 45 = 1495 steps, or 29.9 s; the 10 steps played later
    // reach 30.1 s.
    Steps(29 * perSecond + perSecond * 9 / 10);
    EXPECT_EQ(Dropped().size(), 2u) << "still there at 29.9 s";
    Steps(perSecond / 5);
    EXPECT_TRUE(Dropped().empty()) << "gone by 30.1 s";
}

TEST_F(Loot, ARowThatMakesNothingDropsNothingAndTheRestStillPays) {
    // The two rows that make nothing come first, so the good third row pays only if the roll
    // carries on past them.
    Row(1, 10000, 0);                                  // world object 0 has no template
    Row(1, 10000, int(Tables().worldnpc.size()) + 5);  // no such world object
    Row(1, 10000);
    Tables().drop.push_back({.Id = kGroup, .Ratio = 9999, .ProductId = 950, .Bo = 0});
    Tables().product.push_back({.Id = 950, .PropId = 9, .Amount = 2, .Ratio = 9999});
    // A reference into the pack, so it shows the new count after the payout; the old count is
    // copied first.
    int& held = UiManager::_Instance->playerdata->AcctonProp.at(9).Quantity;
    const int flint = held;
    Tools::DeathPayout(0, kGroup, kGroup, *source);
    EXPECT_EQ(Dropped().size(), 1u);
    EXPECT_EQ(held, flint + 2);
}

TEST_F(Loot, TheDeathPayoutPaysExperienceBelowTheCapOnly) {
    // The capped case runs first, so no experience text from a paid death can be on screen when
    // its absence is checked.
    Record().LV = Record().MaxLV;
    const int exp = Record().Exp;
    Tools::DeathPayout(50, 0, 0, *source);
    engine->RunFrames(1);
    EXPECT_EQ(Record().Exp, exp);
    EXPECT_FALSE(Shows("Experience +50"));

    Record().LV = 1;
    Record().Exp = 0;
    Tools::DeathPayout(50, 0, 0, *source);
    engine->RunFrames(1);
    EXPECT_EQ(Record().Exp, 50);
    EXPECT_TRUE(Shows("Experience +50"));
    // Read back from the stored accounts rather than from the record in memory.
    EXPECT_EQ(FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0).Exp, 50)
        << "the level-up check saves";
}

}  // namespace
