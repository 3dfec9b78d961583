// The wilds' resources as the Harbour opens with them: each spot's circle leaves the figure where
// its look picks that resource, a felled pine throws out a log to pick up and both count for
// Mira's tasks, the flax patch ripens by itself and its harvest clip hides the plants and saves,
// and a picked bush withers on its model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameFixture.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "player/BotanyInteraction.h"
#include "player/DropEnemy.h"
#include "player/PlayerMoveAi.h"
#include "world/MatrixPanel/MatrixItem.h"

namespace {

constexpr int kTree = 9114, kBush = 9115, kRock = 9116, kFlax = 9117, kPond = 9118;
constexpr int kFallenLog = 9119;
constexpr int kFellPines = 107, kPickLogs = 108;  // Mira's gather tasks
constexpr int kFlaxItem = 26, kPineLog = 4;

// Tests run on a fresh record in Map201 and call the resources directly, then let time pass with
// Play so that clips, drops and saves can follow. Pay and task counts live in the record held by
// UiManager, which the tests read through references.
class Wilds : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartNewRecordIn("Map201");
        UiManager::_Instance->PlayerRecord().PlayerPower = 50;
        UiManager::_Instance->CampOut();
        engine->RunFrames(2);
        // Fetched only after CampOut and two frames, so that the pointer belongs to the figure
        // that stands in the opened map.
        move = UiManager::_Instance->player->GetComponent<PlayerMoveAi>();
    }
    BotanyInteraction* Standing(int id) {
        // Gives the first resource with this Id, or null when none stands, so callers assert the
        // result before using it.
        for (BotanyInteraction* res : engine->scene().FindComponents<BotanyInteraction>())
            if (res->Id == id) return res;
        return nullptr;
    }
    // The circle of the wilds whose row puts the figure one unit east of `res`.
    int CircleBeside(const BotanyInteraction& res) {
        const glm::vec3 at = res.gameObject()->position();
        // The positions are compared exactly: a resource at x 10 needs a row with PosX 11 and the
        // same z. Moving a resource without its row makes this return 0, which the test rejects.
        for (const ::Matrix& row : Tables().matrix)
            if (row.Type == 1 && row.MapId == 201 && row.PosX == at.x + 1 && row.PosZ == at.z)
                return row.Id;
        return 0;
    }
    void Play(float seconds) {
        // Each frame lasts one fixed step, and adding 0.5 rounds the number of steps. Without it a
        // quotient that comes out as 74.9999 would be cut to 74 and the last step lost.
        for (int i = 0; i < int(seconds / eng::Time::fixedDeltaTime() + 0.5f); ++i)
            engine->Frame(eng::Time::fixedDeltaTime());
    }
    PlayerMoveAi* move = nullptr;
};

TEST_F(Wilds, EachSpotsCircleLeavesTheFigureOnItsResource) {
    struct Spot {
        int id;
        const char* tag;
        int opt;
    };
    // The pond is the odd one out: its tag and its Opt differ from those of the four resources
    // that are worked by hand.
    for (const Spot& s : {Spot{kTree, "Res", 2}, Spot{kBush, "Res", 2}, Spot{kRock, "Res", 2},
                          Spot{kFlax, "Res", 2}, Spot{kPond, "Fish", 11}}) {
        SCOPED_TRACE(s.id);
        BotanyInteraction* res = Standing(s.id);
        ASSERT_TRUE(res);
        auto* circle = engine->scene().CreateObject("Circle")->AddComponent<MatrixItem>();
        // The ID must be set before send, which has nothing else here to tell it which circle was
        // chosen.
        circle->ID = CircleBeside(*res);
        ASSERT_NE(circle->ID, 0);
        circle->send();
        engine->RunFrames(2);
        // Looks again from the new place, so `go` and Opt are not left over from the previous
        // spot.
        move->FindEB();
        ASSERT_TRUE(move->go);
        EXPECT_EQ(move->go.get(), res->gameObject());
        EXPECT_EQ(move->go->tag(), s.tag);
        EXPECT_EQ(MainPanelCtrl::OfHub()->Opt, s.opt);
        EXPECT_NE(move->goName, 0);
    }
}

TEST_F(Wilds, TheFlaxRipensByItselfAndItsHarvestHidesThePlantsAndSaves) {
    BotanyInteraction* flax = Standing(kFlax);
    ASSERT_TRUE(flax);
    EXPECT_EQ(flax->CountFrequency, 1) << "a seedling, which work refuses";
    // Nothing touches the patch meanwhile: time alone must take it from stage 1 to 2, so this wait
    // has to outlast the ripening time.
    Play(21);
    EXPECT_EQ(flax->CountFrequency, 2);
    eng::Animator& animator = *flax->gameObject()->GetComponent<eng::Animator>();
    EXPECT_TRUE(animator.IsInState("Ripe"));
    // A reference into the pack follows the payment without another lookup, but holds only while
    // the vector isn't resized.
    int& held = UiManager::_Instance->playerdata->AcctonProp.at(kFlaxItem).Quantity;
    const int before = held;
    flax->BotanyOne();
    // The flax is paid at once by BotanyOne, whereas hiding the plants and saving wait for the
    // clip, hence the Play before those checks.
    EXPECT_EQ(held, before + 3);
    EXPECT_TRUE(animator.GetBool("Die"));
    Play(1.5f);
    EXPECT_FALSE(flax->gameObject()->Find("crop")->activeSelf());
    EXPECT_EQ(FileAccounts().at(0).AcctonData.at(0).AcctonProp.at(kFlaxItem).Quantity, before + 3)
        << "the harvest clip's guide step saves";
    EXPECT_EQ(flax->gameObject()->tag(), "Res") << "it stays, used up";
}

TEST_F(Wilds, APickedBushWithersOnItsModel) {
    BotanyInteraction* bush = Standing(kBush);
    ASSERT_TRUE(bush);
    // The bush's animator sits on its first child, unlike the flax, which carries its own. The
    // collider checked below is on the bush itself.
    eng::Animator& model = *bush->gameObject()->child(0)->GetComponent<eng::Animator>();
    bush->BotanyOne();
    Play(1.5f);
    EXPECT_TRUE(model.IsInState("Gone"));
    EXPECT_EQ(model.GetInteger("Bozh"), 0) << "the withering clip's Out";
    EXPECT_FALSE(bush->gameObject()->GetComponent<eng::BoxCollider>()->enabled());
}

TEST_F(Wilds, AFelledTreeThrowsOutALogThatCanBePickedUp) {
    BotanyInteraction* tree = Standing(kTree);
    ASSERT_TRUE(tree);
    // A Ref turns empty when its object is destroyed, so it can still be tested after the tree is
    // gone, when the plain `tree` pointer must no longer be used.
    const eng::Ref<eng::Object> felled = tree->gameObject();
    int& pine = UiManager::_Instance->playerdata->AcctonProp.at(kPineLog).Quantity;
    const int before = pine;
    auto& tasks = UiManager::_Instance->playerdata->PlayrTask;
    tasks.push_back({.Id = kFellPines, .State = 1, .Number = 0});
    // Starts with one log already counted, so a single pick-up is enough to finish the task and
    // move State from 1 to 2.
    tasks.push_back({.Id = kPickLogs, .State = 1, .Number = 1});
    for (int use = 0; use < 3; ++use) tree->BotanyOne();
    // Counted from the end because the record may already hold tasks: the felling task is second
    // to last and the log task last.
    EXPECT_EQ(tasks[tasks.size() - 2].Number, 1) << "Mira's task counts the felled pine";
    EXPECT_GE(pine, before + 3) << "the last use pays the tree's logs";
    Play(0.5f);
    EXPECT_FALSE(felled);
    BotanyInteraction* log = nullptr;  // a second may fall, now and then
    // The Id alone could also match a log that did not come from this tree, so DropEnemy is
    // required as well. With two thrown logs the later one found is used.
    for (BotanyInteraction* res : engine->scene().FindComponents<BotanyInteraction>())
        if (res->Id == kFallenLog && res->gameObject()->GetComponent<DropEnemy>()) log = res;
    ASSERT_TRUE(log) << "the log always hops out";
    EXPECT_TRUE(log->gameObject()->GetComponent<eng::BoxCollider>()->enabled()) << "landed";
    EXPECT_EQ(log->gameObject()->tag(), "Res");
    // Read again after the felling, so the check below measures only the log's own 2. With 3 from
    // the tree on an empty pack, the count goes from 3 to 5.
    const int afterTree = pine;
    const eng::Ref<eng::Object> picked = log->gameObject();
    log->BotanyOne();
    Play(0.1f);
    EXPECT_EQ(pine, afterTree + 2);
    EXPECT_FALSE(picked) << "a picked-up log leaves";
    EXPECT_EQ(tasks.back().State, 2) << "and her second task counts the log";
}

}  // namespace
