// The metro in the real home and harbour: the destination check, boarding's checks in order
// and what each keeps, a whole ride by the trains' own door events with and without the player
// figure, and the ambient train's round.

#include <algorithm>
#include <functional>

#include "platform/ui/Button.h"
#include "world/MetNpc.h"
#include "world/MetNpcGo.h"
#include "world/MetNpcL.h"
#include "world/MetroPanel/MetroItem.h"
#include "world/MetroPanel/MetroPanelCtrl.h"
#include "world/MetroPanel/MetroPanelManager.h"
#include "world/MetroUD.h"
#include "world/TransportTap.h"
#include "world/TravelFixture.h"

namespace {

// Plays metro rides through the station taps, the panel's rows and the trains' own movement, frame
// by frame. Boarding takes the fare and puts onMet and toMID into the record; these carry the ride
// across the scene load, after which the destination's train brings it in and clears them. The
// hub's Met names the train that is on the ride. The ambient train at the end has an owner of its
// own and does not touch the record.
constexpr int kHomeStation = 600, kHarbourStation = 601;
constexpr int kToHarbour = 902;  // the ride offered at the home's station
constexpr int kFare = 5;

class Metro : public TravelFixture {
public:  // the cases' set-up lambdas reach the fixture
    eng::Object* Station(int slot) { return Slotted(slot); }
    MetroUD* Train(int slot) { return Station(slot)->GetComponent<MetroUD>(); }

    // The home station's panel, opened by a tap on the station; its row for the harbour.
    MetroItem* OpenRow() {
        Station(kHomeStation)->GetComponent<TransportTap>()->Station();
        // The row exists only once the tap has opened the panel, and null is returned when it is
        // missing, so callers assert on it.
        eng::Object* row = Hub().MetroPanel->Find("Bg/Scroll View/Viewport/BtnContent/Zd1");
        return row ? row->GetComponent<MetroItem>() : nullptr;
    }
    bool HudShown() { return Hub().MainPanel && Hub().MainPanel->activeSelf(); }

    // Frames until `done` holds, at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, float seconds = 60) {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            // Returns without asking again, so a condition that also records something, as in the
            // ride below, is asked once a frame.
            if (done()) return true;
            engine->Frame(1.0f / 30);
        }
        return done();
    }
};

TEST_F(Metro, TheDestinationCheckAsksEveryStationSlotOfTheRide) {
    Enter();
    auto* item = engine->scene().CreateObject("Row")->AddComponent<MetroItem>();
    ::Completed& harbour = RecordOf(kHarbourStation);
    struct Case {
        const char* what;
        int cid, zdNpc;
        std::function<void()> setUp;
        int result;
    };
    // ZdJudge gives 1 when every slot of the ride that has a record shows the model asked for. In
    // the last case the home's slot is tied to the same ride; it does not show 7005, so one
    // standing station is not enough.
    const Case cases[] = {
        {"no destination", 0, 7005, [] {}, 0},
        {"no model asked for", kToHarbour, 0, [] {}, 1},
        {"the station stands", kToHarbour, 7005, [] {}, 1},
        {"the station shows another model", kToHarbour, 7005, [&] { harbour.Npcid = 4; }, 0},
        {"a slot with no record passes", kToHarbour, 7005, [&] { harbour.Id = 9999; }, 1},
        {"a second slot of the ride must show it too", kToHarbour, 7005,
         [&] { RowOf(kHomeStation).ConID = kToHarbour; }, 0},
    };
    // Copies, put back before each case so that one case's changes do not reach the next. The
    // harbour reference stays good, since the record is assigned in place.
    const ::Completed kept = harbour;
    const std::vector<::MapReB> slots = Tables().mapreb;
    for (const Case& c : cases) {
        harbour = kept;
        Tables().mapreb = slots;
        c.setUp();
        item->Cid = c.cid;
        item->ZdNpc = c.zdNpc;
        EXPECT_EQ(item->ZdJudge(), c.result) << c.what;
    }
}

TEST_F(Metro, BoardingChecksInOrderAndTakesTheFareOnlyForARideThatCanArrive) {
    struct Case {
        const char* what;
        int gold;
        std::function<void(MetroItem&, Metro&)> setUp;
        std::string toast;
    };
    // Apart from 404, which is shown as it stands, the toasts are numbers in the text table. The
    // first case has 4 gold for a fare of 5; the others have plenty, so the fare cannot be what
    // stops them.
    const Case cases[] = {
        {"a fare above the gold", kFare - 1, [](MetroItem&, Metro&) {}, "536"},
        {"a row with no destination", 50, [](MetroItem& i, Metro&) { i.Cid = 0; }, "404"},
        {"a station not rebuilt", 50,
         [](MetroItem&, Metro& f) { f.RecordOf(kHarbourStation).Npcid = 4; }, "744"},
        {"a closed destination", 50,
         [](MetroItem&, Metro& f) { f.Tables().convey.at(1).AreaO = "No"; }, "661"},
        {"a map that is gone", 50,
         [](MetroItem&, Metro& f) { f.Tables().convey.at(1).MapId = 999; }, "661"},
    };
    for (const Case& c : cases) {
        // A fresh world for each case; rows and trains fetched earlier are gone after this.
        TearDown();
        SetUp();
        Enter();
        Record().Gold = c.gold;
        MetroItem* row = OpenRow();
        ASSERT_TRUE(row) << c.what;
        // The panel is already open when the condition is broken, so the refusal has to come from
        // OnChick looking at the row, record and tables again.
        c.setUp(*row, *this);
        row->OnChick();
        const std::string shown = c.toast == "404" ? "404" : Text(std::stoi(c.toast));
        EXPECT_EQ(Toasts(), std::vector<std::string>{shown}) << c.what;
        // A refused boarding must leave no trace: gold, ride state, train and HUD are all as
        // before.
        EXPECT_EQ(Record().Gold, c.gold) << c.what;
        EXPECT_EQ(Record().onMet, 0) << c.what;
        EXPECT_TRUE(Train(kHomeStation)->idle()) << c.what;
        EXPECT_TRUE(HudShown()) << c.what;
    }
}

// A whole ride from the home to the harbour: `figure` rides along or there is none.
void RideToTheHarbour(Metro& f, bool figure) {
    // A failed ASSERT only leaves this helper, so the tests that call it do nothing after the
    // call.
    f.Enter("Main", figure);
    f.Record().Gold = kFare;
    if (figure) {
        f.Record().Hp = 100;  // a figure alive keeps its place in the file
        f.Hub().player->SetPosition({160, 2, 85});
    }
    MetroItem* row = f.OpenRow();
    ASSERT_TRUE(row);
    f.engine->Frame(1.0f / 30);  // the row binds its button as it starts
    row->GetComponent<eng::Button>()->Click();
    EXPECT_EQ(f.Record().Gold, 0) << "gold equal to the fare pays it";
    EXPECT_EQ(f.Record().onMet, 1);
    EXPECT_EQ(f.Record().toMID, kToHarbour);
    EXPECT_FALSE(f.HudShown());
    EXPECT_FALSE(f.Hub().MetroPanel->activeSelf());
    EXPECT_FALSE(f.Hub().isWhetherAttack);
    // Belongs to the home's scene and must not be used after the load below; the harbour's train
    // is looked up afresh.
    MetroUD* train = f.Train(kHomeStation);
    // isMo is 2 while the train departs and 3 while it arrives.
    ASSERT_TRUE(f.RunUntil([&] { return train->isMo == 2; }, 20)) << "doors, seat, doors";
    if (figure) {
        EXPECT_EQ(f.Hub().player->parent(), train->hang.get()) << "seated";
    }
    ASSERT_TRUE(f.RunUntilScene("Map201", 40)) << "the departure ends in the harbour's load";
    EXPECT_EQ(f.FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0).Gold, 0)
        << "the fare is saved as the train leaves";

    MetroUD* arriving = f.Train(kHarbourStation);
    ASSERT_TRUE(arriving);
    EXPECT_EQ(f.Hub().Met.get(), arriving->gameObject()) << "the ride's station brings it in";
    // The home's slot has a train in this map too, and it must not be taken for the ride's.
    EXPECT_FALSE(f.Train(kHomeStation)->gameObject() == f.Hub().Met.get());
    std::vector<float> lastLeg, earlier;
    ASSERT_TRUE(f.RunUntil(
        [&] {
            // Notes the speed in every frame of the arrival, split by leg. With four positions, an
            // InPosN of 3 is the last leg, since 3 + 1 >= 4.
            if (arriving->isMo == 3)
                (arriving->InPosN + 1 >= int(arriving->Positions.size()) ? lastLeg : earlier)
                    .push_back(arriving->speedplot);
            return arriving->isGo == 2;
        },
        30));
    ASSERT_FALSE(earlier.empty());
    ASSERT_GT(lastLeg.size(), 2u);
    EXPECT_EQ(*std::max_element(earlier.begin(), earlier.end()), 10.0f);
    EXPECT_EQ(lastLeg.front(), 10.0f) << "the last leg starts at full speed";
    EXPECT_EQ(lastLeg.back(), 1.0f) << "and slows to 1";
    // Sorted when read backwards, so the speed never rises again while braking from 10 to 1.
    EXPECT_TRUE(std::is_sorted(lastLeg.rbegin(), lastLeg.rend()));
    EXPECT_EQ(arriving->gameObject()->position(), arriving->P) << "it stops where it was made";

    ASSERT_TRUE(f.RunUntil([&] { return arriving->idle(); }, 20)) << "doors, walk out, doors";
    EXPECT_TRUE(f.HudShown());
    EXPECT_TRUE(f.Hub().isWhetherAttack);
    // Read from the saved file rather than from memory, so the end of the ride must really have
    // been written.
    const ::Archive saved = f.FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0);
    EXPECT_EQ(saved.onMet, 0);
    EXPECT_EQ(saved.toMID, 0);
    EXPECT_NEAR(saved.PlaceX, arriving->P.x, 0.01f) << "the place beside the station";
    EXPECT_NEAR(saved.PlaceZ, arriving->P.z + 2, 0.11f);
    if (figure && f.Hub().player) {
        EXPECT_EQ(f.Hub().player->parent(), nullptr) << "the figure walked out";
    }
}

TEST_F(Metro, ARideWithTheFigureRunsByTheDoorEvents) {
    RideToTheHarbour(*this, true);
}

TEST_F(Metro, ARideWithoutAFigureRunsTheSameAndItsEndSaves) {
    RideToTheHarbour(*this, false);
}

TEST_F(Metro, ATrainRestartedInAnotherMapRidesOnToTheRidesDestination) {
    Enter("Map201");
    // The ride is put together by hand: the record says it is under way, and the hub names this
    // train as the one on it.
    Record().onMet = 1;
    Record().toMID = kToHarbour;
    MetroUD* train = Train(kHarbourStation);
    Hub().Met = train->gameObject();
    train->Xund();
    // The train stands in map 201, so 100 is not its own map. It must set off again and take its
    // destination from the record's toMID.
    train->StopMet(100);  // fired as if by a station of another map
    EXPECT_TRUE(eng::Log::Contains("继续发车"));
    EXPECT_EQ(train->isMo, 2);
    EXPECT_EQ(train->cid, kToHarbour) << "not the 0 of a newly made train";
    Train(kHomeStation)->StopMet(201);
    EXPECT_EQ(Train(kHomeStation)->isMo, 0) << "a train not on the ride does nothing";
}

TEST_F(Metro, TheAmbientTrainLetsOneWalkerOffAndComesAgainOnlyOnceItHasGone) {
    Enter("Map201");
    auto* owner = engine->scene().Find("MetNpc")->GetComponent<MetNpc>();
    engine->RunSeconds(1.1);
    ASSERT_TRUE(owner->Met);
    eng::Object* first = owner->Met.get();
    EXPECT_TRUE(owner->isGo);
    // Calls the tick directly instead of waiting for it.
    owner->Metnpcgo();
    EXPECT_EQ(owner->Met.get(), first) << "a tick while the train is out sends none";
    ASSERT_TRUE(RunUntil([&] { return !owner->isGo; }, 40)) << "in, walker off, out";
    EXPECT_FALSE(owner->Met);
    std::vector<MetNpcL*> walkers = engine->scene().FindComponents<MetNpcL>();
    ASSERT_EQ(walkers.size(), 1u);
    EXPECT_EQ(walkers[0]->isGo, 1);
    // The walker must have left the train's hierarchy, as the train is already gone while the
    // walker goes on.
    EXPECT_EQ(walkers[0]->gameObject()->parent(), nullptr) << "off the train";
    ASSERT_TRUE(RunUntil([&] { return engine->scene().FindComponents<MetNpcL>().empty(); }, 40))
        << "the walker's four points, then gone";
    EXPECT_FALSE(owner->Met) << "no train before the next tick";
    ASSERT_TRUE(RunUntil([&] { return bool(owner->Met); }, 61)) << "the next tick sends one";
}

}  // namespace
