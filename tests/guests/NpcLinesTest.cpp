// The lines of the home's talking NPCs on the real "Main" scene: the angler's monologue when a
// figure walks up or the companion walks by on a trip, the old man's line every 8 s at any frame
// rate, and the greeter's visitor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "guests/FishNpc.h"
#include "guests/JaoDou.h"
#include "guests/Lao.h"
#include "guests/NpcMoveAi.h"
#include "guests/PedlarPanel/PedlarPanelCtrl.h"
#include "guests/PedlarPanel/PedlarPanelManager.h"
#include "platform/core/Notice.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/MrNpc.h"
#include "shell/SlotBuilder.h"
#include "shell/ToolsUi.h"
#include "world/WorldFixture.h"

namespace {

// SetUp leaves each test with a new game but not yet in "Main", so a test can still change the
// slot before it calls EnterMain. Speech is judged from the notice log, where a spoken line is an
// entry of kind "bubble".
class NpcLines : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StartNewGame();
    }
    void Run(float seconds, float step = eng::Time::fixedDeltaTime()) {
        // Rounds to the nearest whole frame, since a float division may land just under the count
        // and truncation would lose a frame: 7.9 s at 1/30 s is 237 frames.
        const int frames = int(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) engine->Frame(step);
    }
    static int Said(int position) {
        // Matches by text over the whole log, so the count is a running total: an expected 1 also
        // proves that the line was not repeated.
        const std::string& line = Tools::StrAt(position);
        return int(std::count_if(
            eng::Notice::All().begin(), eng::Notice::All().end(),
            [&](const eng::NoticeLine& n) { return n.kind == "bubble" && n.text == line; }));
    }
    static int SaidAnglersLines() {
        int n = 0;
        for (int k = 0; k < 6; ++k) n += Said(FishNpc::kFirstLine + k);
        return n;
    }
    // A figure (tag "Role") with a body, standing at `at`.
    eng::Object* Figure(glm::vec3 at, const char* tag = "Role") {
        eng::Object* o = engine->scene().CreateObject("Walker");
        o->SetTag(tag);
        o->SetPosition(at);
        // A kinematic body is not moved by forces, so the figure stays where SetPosition puts it.
        o->AddComponent<eng::Rigidbody>()->isKinematic = true;
        o->AddComponent<eng::SphereCollider>()->radius = 0.4f;
        return o;
    }
};

TEST_F(NpcLines, TheAnglerTalksSixLinesThreeSecondsApartAndListensAgainAfterEighteenAndAHalf) {
    EnterMain();
    eng::Object* angler = Root("Angler");
    ASSERT_TRUE(angler);
    auto* trigger = angler->GetComponent<eng::CapsuleCollider>();
    ASSERT_TRUE(trigger);
    eng::Object* other = Figure(angler->position() + glm::vec3(0, 0, 0.5f), "Untagged");
    Run(1);
    EXPECT_EQ(SaidAnglersLines(), 0) << "only a figure tagged Role starts it";
    eng::Destroy(other);
    eng::Object* figure = Figure(angler->position() + glm::vec3(0, 0, 0.5f));
    Run(0.04f);  // the contact
    ASSERT_FALSE(trigger->enabled());
    // With the contact step this makes 0.44 s, still silent; the next 0.12 s reaches 0.56 s, so
    // the first line must fall between the two.
    Run(0.4f);
    EXPECT_EQ(SaidAnglersLines(), 0);
    Run(0.12f);
    EXPECT_EQ(Said(FishNpc::kFirstLine), 1);
    // A second contact in the middle changes nothing: the trigger is off.
    figure->SetPosition(angler->position() + glm::vec3(0, 0, 20));
    Run(1);
    figure->SetPosition(angler->position() + glm::vec3(0, 0, 0.5f));
    // The checks come at 4.56, 7.56, 10.56, 13.56 and 16.56 s after the contact, about a second
    // behind each line, so small frame delays do not matter.
    for (int k = 1; k < 6; ++k) {
        Run(3);
        EXPECT_EQ(Said(FishNpc::kFirstLine + k), 1) << k;
    }
    EXPECT_EQ(SaidAnglersLines(), 6);
    // The figure must be out of reach before the trigger comes back on, or a new contact could
    // start the monologue again.
    figure->SetPosition(angler->position() + glm::vec3(0, 0, 20));
    Run(1.7f);  // 18.26 s after the contact
    EXPECT_FALSE(trigger->enabled());
    Run(0.5f);  // 18.76 s: each callback comes in the first frame at or past its time
    EXPECT_TRUE(trigger->enabled()) << "over after 18.5 s";
    EXPECT_EQ(SaidAnglersLines(), 6);
}

TEST_F(NpcLines, TheAnglerTalksAsTheCompanionWalksByOnItsShortestTrip) {
    ::Data& slot = StartNewGame();
    // The lists and the record are filled before EnterMain, so the scene opens on the prepared
    // slot.
    SlotBuilder::FillLists(slot, Tables());
    ::Archive& r = slot.AcctonArchive[0];
    r.NBuId = 30;  // past the opening
    r.MaxPlayerPower = r.PlayerPower = 100;
    EnterMain();
    UiManager& hub = *UiManager::_Instance;
    hub.InitPedlarPanel();
    PedlarPanelCtrl& trips = *hub.PedlarPanelManager->PedlarPanelctrl;
    trips.Refresh();
    trips.Xuanze(0);
    trips.EpBtn();
    ASSERT_EQ(hub.TuanOK, 1) << "the companion set out";
    eng::Object* angler = Root("Angler");
    ASSERT_TRUE(angler);
    eng::Object& companion = *hub.Mnpc->child(0);
    float nearest = 1e9f;
    // Stops at the first spoken line, so the TuanOK check below sees the state within one 0.1 s
    // poll of that moment. The nearest distance only serves the failure message.
    for (float t = 0; t < 60 && hub.TuanOK != 2 && Said(FishNpc::kFirstLine) == 0; t += 0.1f) {
        Run(0.1f);
        nearest = std::min(nearest, glm::distance(companion.position(), angler->position()));
    }
    EXPECT_EQ(Said(FishNpc::kFirstLine), 1)
        << "the first line, the companion as near as " << nearest;
    EXPECT_NE(hub.TuanOK, 2) << "said while the companion was out";
    Run(3);
    EXPECT_EQ(Said(FishNpc::kFirstLine + 1), 1) << "and the monologue goes on";
}

TEST_F(NpcLines, TheOldManSpeaksEveryEightSecondsAtThirtyAndSixtyFrames) {
    for (const float step : {1.0f / 30, 1.0f / 60}) {
        SCOPED_TRACE(step);
        // The fixture is rebuilt for each frame rate, because the expected counts start from zero
        // and the log of the first pass would spoil the second.
        TearDown();
        SetUp();
        EnterMain(step);
        ASSERT_TRUE(Root("OldLao"));
        // The checks fall at 7.9, 8.2 and 16.5 s. A timer counting frames instead of seconds would
        // fail at one of the rates, as 8 s is 240 frames at 1/30 s but 480 at 1/60 s.
        Run(7.9f, step);
        EXPECT_EQ(Said(Lao::kLine), 0);
        Run(0.3f, step);
        EXPECT_EQ(Said(Lao::kLine), 1);
        Run(8.3f, step);
        EXPECT_EQ(Said(Lao::kLine), 2);
    }
}

TEST_F(NpcLines, TheGreetersVisitorDependsOnSlotSixtyThreesModel) {
    EnterMain();
    EXPECT_GE(Said(JaoDou::kLine), 1) << "the greeter greets as the home opens";
    bool usual = false;
    for (NpcMoveAi* walker : engine->scene().FindComponents<NpcMoveAi>())
        usual = usual || walker->Id == JaoDou::kUsualVisitor;
    EXPECT_TRUE(usual) << "no slot 63 in the home: the usual visitor";
    ::Data& slot = *UiManager::_Instance->playerdata;
    slot.completed.push_back({JaoDou::kSlot, 1, 1});
    EXPECT_EQ(JaoDou::ChooseVisitor(), JaoDou::kUsualVisitor) << "another model in slot 63";
    // Changes the entry already added instead of pushing a second one, so the test adds only one
    // record for the slot.
    slot.completed.back().Npcid = JaoDou::kSlotModel;
    int rare = 0, other = 0;
    for (int draw = 0; draw < 40; ++draw) {
        Run(0.3f);  // another clock, another seed
        const int visitor = JaoDou::ChooseVisitor();
        ASSERT_TRUE(visitor == JaoDou::kRareVisitor || visitor == JaoDou::kOtherVisitor);
        (visitor == JaoDou::kRareVisitor ? rare : other) += 1;
    }
    // The draw is random, so the bounds are loose: of 40 visitors, between 3 and 19 may be the
    // rare one.
    EXPECT_GT(rare, 2);
    EXPECT_GT(other, rare);
}

}  // namespace
