// The companion's trips on the real "Main" scene: the trip panel's choice and start, the walk
// with its lines and finds, the homecoming, and collecting the loot once or ten times for a
// video; the stable's and the signpost's taps.
#include <gtest/gtest.h>

#include "guests/PedlarPanel/PedlarItem.h"
#include "guests/PedlarPanel/PedlarPanelCtrl.h"
#include "guests/PedlarPanel/PedlarPanelManager.h"
#include "guests/PedlarPanel/PedlarPanelView.h"
#include "guests/TuanGo.h"
#include "home/VideoTools.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Text.h"
#include "player/MrNpc.h"
#include "player/TipBuild.h"
#include "player/TipXin.h"
#include "shell/SlotBuilder.h"
#include "shell/ToolsUi.h"
#include "world/WorldFixture.h"

namespace {

// The tests follow a trip through the hub's TuanOK: 0 with no trip, 1 while the companion is out,
// 2 once it counts as back. Start sends it off, UntilBack plays frames until the 2, and collecting
// returns the state to 0. Basket() holds the finds in between.
class CompanionTrip : public WorldFixture {
protected:
    // A home at step 30 with a new game's pack of capacity 500 and 100 energy.
    ::Archive& Enter() {
        ::Data& slot = StartNewGame();
        // The slot's lists are filled from the tables before the record is set up and the scene is
        // entered.
        SlotBuilder::FillLists(slot, Tables());
        ::Archive& r = slot.AcctonArchive[0];
        r.NBuId = 30;
        r.GridNumber = 500;
        r.MaxPlayerPower = 100;
        r.PlayerPower = 100;
        EnterMain();
        // The returned record is taken through the hub after the scene is up, so changes a test
        // makes to it reach the running game.
        return Record();
    }
    UiManager& Hub() { return *UiManager::_Instance; }
    ::Archive& Record() { return Hub().PlayerRecord(); }
    std::vector<::MailData>& Basket() { return Hub().playerdata->maildata; }
    // Shows the panel and refreshes it, which picks the view for the trip's state: the offers at
    // home, the basket during a trip. It may be called again in mid-trip.
    PedlarPanelCtrl& Open() {
        Hub().InitPedlarPanel();
        PedlarPanelCtrl& ctrl = *Hub().PedlarPanelManager->PedlarPanelctrl;
        ctrl.Refresh();
        return ctrl;
    }
    PedlarPanelView& View() { return *Hub().PedlarPanelManager->PedlarPanelview; }
    bool PanelShown() { return Hub().PedlarPanel && Hub().PedlarPanel->activeSelf(); }
    static std::vector<eng::Object*> Rows(eng::Object* parent) {
        std::vector<eng::Object*> rows;
        // Rows already marked for destruction can still hang under the parent after a rebuild;
        // counting them would give too many.
        for (const auto& row : parent->children())
            if (!row->destroyPending()) rows.push_back(row.get());
        return rows;
    }
    MrNpc& Companion() { return *MrNpc::OfHub(); }
    // The figure that walks is the first child of the hub's Mnpc, and its TuanGo sits on that
    // child, so position checks must use it and not the parent.
    eng::Object& Model() { return *Hub().Mnpc->child(0); }
    TuanGo& Walker() { return *Model().GetComponent<TuanGo>(); }
    int Pack(int item) { return Hub().playerdata->AcctonProp.at(size_t(item)).Quantity; }
    // Trip `k` chosen and started from the panel.
    void Start(int k) {
        // The start may be refused, for example for too little energy, and this helper does not
        // report it; callers notice by the trip's state.
        PedlarPanelCtrl& ctrl = Open();
        ctrl.Xuanze(k);
        ctrl.EpBtn();
    }
    // Plays until the companion is back, at most `seconds`.
    void UntilBack(float seconds = 120) {
        // Polls in half-second steps and stops early at state 2. A trip that never ends fails
        // after the limit instead of hanging, but the ASSERT leaves only this helper.
        for (float t = 0; t < seconds && Hub().TuanOK != 2; t += 0.5f) engine->RunSeconds(0.5f);
        ASSERT_EQ(Hub().TuanOK, 2) << "the companion came home";
    }
    // Every loot row of trip 0 finds `item`.
    void LootIs(int item) {
        // Ratio is the item a loot row yields. Giving every row of the trip the same item makes
        // the random roll irrelevant to the count.
        for (int r = 0; r < TuanGo::kLootRows; ++r) Tables().drop.at(size_t(r)).Ratio = item;
    }
};

}  // namespace

TEST_F(CompanionTrip, ThePanelOffersSixTripsAndStartsTheChosenOneForItsEnergy) {
    ::Archive& r = Enter();
    PedlarPanelCtrl& ctrl = Open();
    EXPECT_TRUE(View().Mx->activeSelf());
    EXPECT_FALSE(View().Text->activeSelf());
    const std::vector<eng::Object*> rows = Rows(View().Content.get());
    // An ASSERT, because rows 1 and 5 are indexed further down.
    ASSERT_EQ(rows.size(), 6u);
    for (size_t k = 0; k < rows.size(); ++k) {
        const ::Pedlar& trip = Tables().pedlar[k];
        EXPECT_EQ(rows[k]->FindComponent<eng::Text>("Name")->text, Tools::StrAt(trip.Type));
        EXPECT_EQ(rows[k]->FindComponent<eng::Text>("Price")->text,
                  std::to_string(trip.APropId) + Tools::StrAt(PedlarPanelCtrl::kEnergyWord));
        EXPECT_EQ(rows[k]->GetComponent<PedlarItem>()->str, int(k));
    }
    EXPECT_EQ(View().Ep->text, Tools::StrAt(PedlarPanelCtrl::kStartText));

    // Nothing chosen, then a trip dearer than the energy: told, nothing spent.
    eng::Notice::Clear();
    ctrl.EpBtn();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(PedlarPanelCtrl::kChooseText)));
    // One energy short of the price, the closest value that must still be refused.
    r.PlayerPower = Tables().pedlar[5].APropId - 1;
    ctrl.Xuanze(5);
    EXPECT_EQ(View().Ep->color, glm::vec4(1, 0, 0, 1)) << "the price shows red";
    ctrl.EpBtn();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(PedlarPanelCtrl::kNoEnergyText)));
    EXPECT_EQ(Hub().TuanOK, 0);
    EXPECT_TRUE(PanelShown());

    // The row's tap chooses and marks it; the start spends, sends the companion and closes.
    r.PlayerPower = 100;
    // The tap goes to another row than the one chosen before, so the mark must also leave row 5.
    rows[1]->GetComponent<PedlarItem>()->OnChick();
    EXPECT_EQ(ctrl.Mx, 1);
    EXPECT_TRUE(rows[1]->Find("Image")->activeSelf());
    EXPECT_FALSE(rows[5]->Find("Image")->activeSelf());
    ctrl.EpBtn();
    EXPECT_EQ(r.PlayerPower, 100 - Tables().pedlar[1].APropId);
    // Food holds the trip's index plus one, so 0 can mean no trip: trip 1 gives 2. Ore counts the
    // way points reached and starts at 0.
    EXPECT_EQ(r.Food, 2);
    EXPECT_EQ(r.Ore, 0);
    EXPECT_EQ(Hub().TuanOK, 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Companion().Mx);
    EXPECT_EQ(Companion().Tp, Tables().pedlar[1].AGold);
    EXPECT_EQ(Companion().Type, 5);
    EXPECT_TRUE(Walker().enabled() && Walker().Go);
    EXPECT_EQ(Walker().speed, TuanGo::kWalkSpeed);

    // Opened during the trip it shows the basket, and the chosen trip stays chosen.
    Open();
    EXPECT_FALSE(View().Mx->activeSelf());
    EXPECT_TRUE(View().Text->activeSelf());
    EXPECT_EQ(View().Tips->text, Tools::StrAt(PedlarPanelCtrl::kBasketText));
    EXPECT_EQ(ctrl.Mx, 1);
}

TEST_F(CompanionTrip, TheWalkSaysItsLinesRollsAFindAtEveryWayPointAndComesHome) {
    Enter();
    const ::Pedlar& trip = Tables().pedlar[0];
    // Notices from entering the scene are dropped, so the lines and the toast found below belong
    // to this trip.
    eng::Notice::Clear();
    Start(0);
    engine->RunSeconds(1);
    EXPECT_GT(glm::distance(Model().position(), MrNpc::kHome), 1.0f) << "it set off";
    UntilBack();
    // The way points run from 0 to AGold inclusive, hence one more than AGold.
    EXPECT_EQ(Record().Ore, trip.AGold + 1);
    int finds = 0;
    for (const ::MailData& find : Basket()) {
        // A repeated find raises the state of its existing record instead of adding another one,
        // so the states are summed and not the records.
        finds += find.state;
        EXPECT_EQ(find.orderNum, 1);
    }
    EXPECT_EQ(finds, trip.AGold + 1) << "one find at every way point";
    // Lines are expected for points 0 to AGold - 1 only, one fewer than the finds.
    for (int p = 0; p < trip.AGold; ++p)
        EXPECT_TRUE(eng::Notice::Has("bubble", Tools::StrAt(Tables().innway[size_t(p)].Id))) << p;
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(TuanGo::kHomeText)));
    EXPECT_TRUE(eng::Log::Contains("dj"));
    EXPECT_NEAR(glm::distance(Model().localPosition(), MrNpc::kHome), 0, 1e-4f);
    EXPECT_FALSE(Walker().enabled());
    // Coming home must also stop the walking animation, not just the movement.
    EXPECT_EQ(Model().GetComponentInChildren<eng::Animator>(true)->GetFloat("Speed"), 0);
}

TEST_F(CompanionTrip, CollectingAddsWhatFitsOnceOrTenTimesAndEndsTheTrip) {
    struct Case {
        const char* what;
        int lastPoint;  // AGold of trip 0
        int before;     // the item's count before
        bool video;
        int after;
    };
    // The item is the same in all cases, so the pack's count before and after shows the loot
    // alone.
    constexpr int kItem = 9;
    // Three finds turn 3 into 6, or into 3 + 3 x 10 = 33 with the video. With 499 of 500 held only
    // one of the three fits.
    const Case cases[] = {
        {"no way point after home: nothing found", 0, 3, false, 3},
        {"found thrice, collected", 2, 3, false, 6},
        {"found thrice, for a video", 2, 3, true, 33},
        {"found thrice, one below the capacity", 2, 499, false, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::Archive& r = Enter();
        // AGold is the index of the last way point and APropNum the number of points, so both must
        // change together: 2 goes with 3. The table is edited before Start, while no trip is under
        // way.
        Tables().pedlar[0].AGold = c.lastPoint;
        Tables().pedlar[0].APropNum = c.lastPoint + 1;
        LootIs(kItem);
        Hub().playerdata->AcctonProp.at(kItem).Quantity = c.before;
        Start(0);
        UntilBack();
        // At home already when the last way point is the first: nothing is rolled.
        const size_t records = c.lastPoint == 0 ? 0u : 1u;
        ASSERT_EQ(Basket().size(), records);
        if (records) {
            // The three finds share one record, since LootIs made them the same item.
            EXPECT_EQ(Basket()[0].state, c.lastPoint + 1);
        }
        eng::Notice::Clear();
        PedlarPanelCtrl& ctrl = Open();
        EXPECT_EQ(Rows(View().Maox.get()).size(), records);
        if (c.video) {
            // Sets the pending reward and dispatches it, the way a watched video pays out, without
            // playing one. Both branches must end in the same cleared state below.
            Hub().dreamType = AdRewardKind::TripLoot;
            Tools::AdRewardDispatch();
        } else {
            ctrl.PrBtn();
        }
        EXPECT_EQ(Pack(kItem), c.after);
        EXPECT_TRUE(Basket().empty());
        EXPECT_EQ(r.Food, 0);
        EXPECT_EQ(r.Ore, 0);
        EXPECT_EQ(Hub().TuanOK, 0);
        EXPECT_FALSE(Companion().Mx);
        EXPECT_EQ(Companion().Type, -1);
        EXPECT_FALSE(PanelShown());
        // The player must be told the amount that was really added, 1, and not the 3 that were
        // found.
        if (c.before == 499) {
            EXPECT_TRUE(eng::Notice::Has("popup", " + 1")) << "what fits is told as added";
            EXPECT_FALSE(eng::Notice::Has("popup", " + 3"));
        }
        // The next case needs untouched tables and a home without a trip, so the fixture is
        // rebuilt by hand.
        TearDown();
        SetUp();
    }
}

TEST_F(CompanionTrip, CollectingBeforeTheReturnIsRefusedAndAfterTheProgressEndsTheWalk) {
    ::Archive& r = Enter();
    const ::Pedlar& trip = Tables().pedlar[5];
    Tables().pedlar[5].APropNum = 2;  // counted back after two way points of a long walk
    Start(5);
    eng::Notice::Clear();
    PedlarPanelCtrl& ctrl = Open();
    // Both ways of collecting, plain and by video, are tried while the companion is out. Food
    // stays 6, trip 5 plus one, so the trip was not ended.
    ctrl.PrBtn();
    ctrl.ADgo();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(PedlarPanelCtrl::kNotBackText)));
    EXPECT_EQ(r.Food, 6);
    // The open panel's progress counts the trip back once it has its points.
    UntilBack(60);
    EXPECT_TRUE(Walker().Go) << "the walk goes on";
    // The return comes from the panel's count of two points, while the walker itself still has
    // points ahead. This is the state in which collecting has to deal with a walk in progress.
    EXPECT_LT(r.Ore, trip.AGold + 1);
    ctrl.PrBtn();
    EXPECT_FALSE(Walker().enabled()) << "collecting ends the walk";
    EXPECT_NEAR(glm::distance(Model().localPosition(), MrNpc::kHome), 0, 1e-4f);
    // Two more seconds would let a walker that was not stopped add finds to the emptied basket.
    engine->RunSeconds(2);
    EXPECT_TRUE(Basket().empty()) << "no more finds after the collection";
    // The next trip walks.
    Start(0);
    EXPECT_TRUE(Walker().Go);
}

TEST_F(CompanionTrip, TheStableAndTheSignpostOpenThePanelOnlyWhileNothingIsSelected) {
    Enter();
    // Bare scene objects carrying just the tap components are enough here: the selection kept in
    // the hub decides whether a tap opens the panel.
    eng::Object* stable = engine->scene().CreateObject("Stable");
    TipBuild* tip = TipBuild::AddTo(*stable, 0, 8, 0, 0);
    eng::Object* post = engine->scene().CreateObject("Post");
    TipXin* sign = post->AddComponent<TipXin>();
    tip->OnPointerClick({});
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Hub().OptForObject.get(), stable);
    sign->OnPointerClick({});
    // The first tap stored the stable as the hub's selection. Until Back clears it, the other
    // object's tap must neither replace it nor open anything.
    EXPECT_EQ(Hub().OptForObject.get(), stable) << "ignored while the stable's panel is open";
    Hub().PedlarPanelManager->PedlarPanelctrl->Back();
    EXPECT_EQ(Hub().OptForObject.get(), nullptr);
    sign->OnPointerClick({});
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Hub().OptForObject.get(), post);
    Hub().PedlarPanelManager->PedlarPanelctrl->Back();
    // The selection is empty again at this point, so it is the stable's own memory of its first
    // tap that keeps the panel closed.
    tip->OnPointerClick({});
    EXPECT_FALSE(PanelShown()) << "the stable answers its first tap only";
}

TEST_F(CompanionTrip, AVideoWithNoTripPanelPaysNothing) {
    Enter();
    // The panel was never opened in this scene. The dispatch must log that and still clear the
    // pending kind, or the reward would stay waiting for a later dispatch.
    Hub().dreamType = AdRewardKind::TripLoot;
    Tools::AdRewardDispatch();
    EXPECT_TRUE(eng::Log::Contains("kind 8 pending but the scene has no trip panel"));
    EXPECT_EQ(Hub().dreamType, AdRewardKind::None);
}
