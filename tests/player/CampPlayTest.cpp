// The Harbour's camp as the player meets it: the figure brought out of the save, its stick, its
// look at what stands under it, crouching, a circle to a villager and the panel it opens there,
// and the place saved half a minute later.
#include <gtest/gtest.h>

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Slider.h"
#include "player/BotanyInteraction.h"
#include "player/HarbourPlayFixture.h"
#include "player/PlayerMoveAi.h"
#include "world/Joystick.h"

namespace {

class Camp : public HarbourPlay {
protected:
    // Only root objects with exactly this name count, so a second figure brought out by mistake
    // shows as 2.
    int Players() {
        int n = 0;
        for (const auto& root : engine->scene().roots()) n += root->name() == "Player";
        return n;
    }
};

TEST_F(Camp, WithoutAFigureTheCampsButtonsDoNothing) {
    EXPECT_EQ(Play("tap Canvas/Camp/Bg/Find\ntap Canvas/Camp/Bg/Use\ntap Canvas/Camp/Bg/Crouch\n"
                   "tap Canvas/Camp/Bg/Work\ntap Canvas/Camp/Bg/Fish\n"
                   "drag Canvas/Camp/Bg/Stick Canvas/Camp/Bg/Out 0.3\n"),
              0)
        << log.str();
    EXPECT_EQ(Players(), 0);
    EXPECT_TRUE(MainPanelCtrl::OfHub()->type);
    EXPECT_FALSE(MainPanelCtrl::OfHub()->isMove);
}

TEST_F(Camp, TheFigureComesOutLooksCrouchesTravelsAndTalks) {
    // Out is tapped twice on purpose: the second tap finds a figure already out, and the count
    // below must stay 1.
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Out\ntap Canvas/Camp/Bg/Out\nframes 2\n"), 0) << log.str();
    EXPECT_EQ(Players(), 1);
    PlayerMoveAi* move = Move();
    ASSERT_TRUE(move);
    eng::Object& figure = *move->gameObject();
    eng::Object* body = figure.Find("Body");
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->activeInHierarchy());
    const glm::vec3 camp = engine->scene().Find("CampMarker")->position();
    // Compared exactly: the figure stands on the marker itself, and the two frames must not have
    // shifted it.
    EXPECT_EQ(figure.position(), camp);
    auto* animator = body->GetComponent<eng::Animator>();

    // The stick starts and stops the figure; nothing of ours walks it.
    auto* stick = engine->scene().Find("Canvas/Camp/Bg/Stick")->GetComponent<Joystick>();
    // The handlers are called directly instead of through Play, so the animator has to take the
    // new speed within the call itself.
    stick->OnPointerDown({});
    EXPECT_EQ(animator->GetFloat("Speed"), 5);
    stick->OnPointerUp({});
    EXPECT_EQ(animator->GetFloat("Speed"), 0);
    EXPECT_EQ(figure.position(), camp);

    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Find\n"), 0) << log.str();
    EXPECT_EQ(move->go.get(), engine->scene().Find("CampHut"));
    EXPECT_EQ(MainPanelCtrl::OfHub()->Opt, 5);

    // Crouch is a toggle: the speed goes from 5 to 2 and back to 5, so the second tap has to
    // restore the full pace.
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Crouch\n"), 0);
    EXPECT_EQ(move->speed, 2);
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Crouch\n"), 0);
    EXPECT_EQ(move->speed, 5);

    // The first spot's circle: Mira's garden, for one energy; the figure is free there.
    Circle(27);
    // The figure had 20 before the circle took its one.
    EXPECT_EQ(UiManager::_Instance->PlayerRecord().PlayerPower, 19);
    EXPECT_FALSE(move->isBusy);
    // The 27 given to Circle is the id of a circle, while the 27 here is an x coordinate; changing
    // one does not call for changing the other.
    EXPECT_EQ(figure.position(), glm::vec3(27, 2, 41));
    // Find has to run again before Use, because the last look left the camp's hut in go.
    ASSERT_EQ(Play("frames 2\ntap Canvas/Camp/Bg/Find\ntap Canvas/Camp/Bg/Use\n"), 0) << log.str();
    ASSERT_TRUE(move->go);
    EXPECT_EQ(move->go->tag(), "Npc") << move->go->name();
    // The panel may take up to 2 s to open. The 31 s after it outlast the half minute between
    // saves, so the file read below was written after the circle.
    ASSERT_EQ(Play("until Canvas/TaskPanel active true 2\nwait 31\n"), 0) << log.str();
    const ::Archive saved = FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0);
    EXPECT_EQ(saved.PlaceX, 27);
    EXPECT_EQ(saved.PlaceZ, 41);
}

TEST_F(Camp, WorkAtTheCampRunsTheBarUntilCrouchCancelsIt) {
    ::Toil row;
    row.Id = 9002;
    row.CostTime = 4;
    row.Action = "Chop";
    // The table takes a copy, so later changes to row would not reach it; the tree finds the copy
    // through ToilId.
    Tables().toil.push_back(row);
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Out\nframes 2\n"), 0) << log.str();
    eng::Object* tree = engine->scene().CreateObject("Tree");
    tree->SetTag("Res");
    tree->SetLayer(22);
    // A few steps from the camp, clear of the hut.
    const glm::vec3 here = engine->scene().Find("CampMarker")->position() + glm::vec3(4, 0, 4);
    // At the marker itself Find picks the hut, as the test above shows, so the figure has to move
    // off before the tree can be its target.
    Move()->gameObject()->SetPosition(here);
    tree->SetPosition(here + glm::vec3(0.5f, 0, 0));
    tree->AddComponent<eng::BoxCollider>();
    auto* res = tree->AddComponent<BotanyInteraction>();
    res->ToilId = row.Id;
    res->TimesNumber = -1;
    res->TalentLv = 1;
    ASSERT_EQ(Play("frames 2\ntap Canvas/Camp/Bg/Find\ntap Canvas/Camp/Bg/Work\nwait 2\n"
                   "expect Canvas/ReadPanel active true\n"),
              0)
        << log.str();
    PlayerMoveAi* move = Move();
    EXPECT_EQ(move->go.get(), tree);
    EXPECT_TRUE(move->isBusy);
    // Two of the 4 s in CostTime have passed, so the bar stands at 2 / 4 = 0.5. The margin of 0.05
    // is 0.2 s of work, room for the frames around the taps.
    EXPECT_NEAR(
        engine->scene().Find("Canvas/ReadPanel/Bg/Slider")->GetComponent<eng::Slider>()->value(),
        0.5f, 0.05f);
    // Only about 3 of the 4 s are over after this wait, so the panel can't have closed because the
    // work was finished; the tap must have cancelled it.
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Crouch\nwait 1\nexpect Canvas/ReadPanel active false\n"), 0)
        << log.str();
    EXPECT_FALSE(move->isBusy);
    // The tap that cancels the work also leaves the figure crouched, so a single press does both.
    EXPECT_EQ(move->switcher, Switch::Crouch);
}

}  // namespace
