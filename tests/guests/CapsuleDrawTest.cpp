// The capsule machine in the real "Main" scene, opened as the store's tap opens it: the pity
// counter, the grand prize of the machine's group or its coins, the paid draw, the ten video
// draws and closing while they are on their way, and the grade rows that never repeat.
#include <gtest/gtest.h>

#include <set>

#include "guests/NiuPanel/NiuPanelCtrl.h"
#include "guests/NiuPanel/NiuPanelManager.h"
#include "guests/NiuPanel/NiuPanelView.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "progression/ProgressionFixture.h"
#include "shell/ToolsUi.h"

namespace {

// The machine's number is also the index of its group's first tool: machine 0 has tools 0 to 3.
// Refresh receives the number together with the price, and the balances expected below are counted
// in that price.
constexpr int kMachine = 0;
constexpr int kPrice = 200;

// A test enters a game with chosen coins and tools, opens the machine and then taps buttons
// through played scripts. Record() and Slot() show the live game, while SavedSlot() reads the save
// file again, so comparing the two tells a change in memory from one that was written.
class CapsuleDraw : public ProgressionFixture {
protected:
    // Sets the four levels of group 0 explicitly, the unowned ones to 0 as well. With ownedTools
    // 1, tool 0 has level 1 and tools 1 to 3 have level 0, so tool 1 is the expected prize.
    void EnterWith(int64_t coins, int ownedTools) {
        EnterNewGame([&](::Data& slot) {
            slot.AcctonArchive[0].Bo = coins;
            for (int i = 0; i < 4; ++i) slot.AcctonTool.at(size_t(i)).Lv = i < ownedTools ? 1 : 0;
        });
    }
    void Open(int type = kMachine, int price = kPrice) {
        UiManager::_Instance->InitNiuPanel();
        Niu().Refresh(type, price);
        // The panel gets one frame between Refresh and the first text that is read or button that
        // is tapped.
        engine->RunFrames(1);
    }
    ::Data SavedSlot() { return FileAccounts().front().AcctonData.at(0); }
    // Looked up through the hub at each call, so no reference has to outlive the TearDown and
    // SetUp inside the coin test's loop.
    NiuPanelCtrl& Niu() { return *UiManager::_Instance->NiuPanelManager->NiuPanelctrl; }
    NiuPanelView& NiuView() { return *UiManager::_Instance->NiuPanelManager->NiuPanelview; }
    // The ASSERT leaves only this helper when a tap fails; the test itself goes on, so a failed
    // tap is usually followed by failed counts.
    void TapPath(const std::string& path) {
        ASSERT_EQ(Play("tap Canvas/NiuPanel/Bg/" + path + "\n"), 0) << log.str();
    }
    // Sums the quantities of the whole pack, whichever grade was drawn. It can be compared with
    // the number of draws because the pack starts empty and an ordinary draw adds one item.
    int PackTotal() {
        int total = 0;
        for (const ::AcctonProp& p : Slot().AcctonProp) total += p.Quantity;
        return total;
    }
    bool Toasted(int position) { return eng::Notice::Has("toast", Tools::StrAt(position)); }
};

TEST_F(CapsuleDraw, DrawsBeforeTheFiftiethNeverWinAndTheTwoHundredAndFirstAlwaysDoes) {
    EnterWith(100000, 1);
    Open();
    EXPECT_EQ(Niu().DaJi, 1) << "tool 0 is owned: the next of the group is the prize";
    EXPECT_EQ(Text(NiuView().Name.get()), Tools::StrAt(Tables().tool.at(1).NameTX));
    EXPECT_EQ(Text(NiuView().PropN.get()), "200");
    // The counter stops one short of 50, the range in which no grand prize may come. 49 draws at
    // 200 cost 9800, which leaves 90200 of the 100000 coins.
    for (int draw = 1; draw <= 49; ++draw) TapPath("NiuDan");
    EXPECT_EQ(Record().DjMaxNum, 49);
    EXPECT_EQ(Slot().AcctonTool.at(1).Lv, 0);
    EXPECT_EQ(Record().Bo, 100000 - 49 * kPrice);
    EXPECT_EQ(PackTotal(), 49) << "every other draw gives one graded item";

    // Read before the winning draw, because the test compares the rise of the attack and not its
    // absolute value.
    const int attackBefore = Record().Attack;
    // Writing the counter by hand replaces 151 real draws. The next tap is then the 201st since
    // the last win, where the prize is certain and the counter returns to 0.
    Record().DjMaxNum = 200;
    TapPath("NiuDan");
    EXPECT_EQ(Record().DjMaxNum, 0);
    EXPECT_EQ(Slot().AcctonTool.at(1).Lv, 1);
    EXPECT_EQ(Record().Attack, attackBefore + Tools::kAttackPerToolLevel)
        << "the derived attack, not a separate bonus";
    EXPECT_TRUE(Toasted(NiuPanelCtrl::kToolPrizeText));
    EXPECT_EQ(Niu().DaJi, 2) << "the next unowned tool is the next prize";
    // The file is read while the panel is still open, so this save cannot come from closing the
    // machine.
    EXPECT_EQ(SavedSlot().AcctonTool.at(1).Lv, 1) << "a grand prize is saved at once";
}

TEST_F(CapsuleDraw, AMachineWhoseToolsAreOwnedOffersItsCoinsThroughTheCoinRules) {
    // These are the first tools of four groups of four: type 8, for example, owns tools 8 to 11.
    // With a whole group at level 1 no tool is left to win, DaJi is 0 and coins take its place.
    for (int type : {0, 4, 8, 12}) {
        SCOPED_TRACE(type);
        EnterNewGame([&](::Data& slot) {
            slot.AcctonArchive[0].Bo = 1000;
            for (int i = 0; i < 4; ++i) slot.AcctonTool.at(size_t(type + i)).Lv = 1;
        });
        Open(type);
        EXPECT_EQ(Niu().DaJi, 0);
        const int coins = NiuPanelCtrl::CoinPrize(type);
        EXPECT_EQ(Text(NiuView().Name.get()), std::to_string(coins) + " coins");
        EXPECT_EQ(NiuView().Prop->sprite, Tools::ToIcon(NiuPanelCtrl::kCoinPrizeIcon));
        // The rows of the first and last grade must lie in the machine's own band of ten, from
        // BandStart(type) up to but not including BandStart(type) + 10.
        for (int* row : {&Niu().GpA, &Niu().GpE}) {
            EXPECT_GE(*row, NiuPanelCtrl::BandStart(type));
            EXPECT_LT(*row, NiuPanelCtrl::BandStart(type) + 10);
        }
        Record().DjMaxNum = 200;
        TapPath("NiuDan");
        // The winning draw is paid for like the others: 1000 - 200 leaves 800, and the prize is
        // added to that.
        EXPECT_EQ(Record().Bo, 1000 - kPrice + coins);
        // The HUD must show the same sum, so a prize written into the record without a redraw
        // would fail here.
        EXPECT_EQ(Text(UiManager::_Instance->MainPanelManager->MainPanelview->Bo.get()),
                  std::to_string(1000 - kPrice + coins));
        EXPECT_TRUE(Toasted(NiuPanelCtrl::kCoinPrizeText));
        TapPath("BackBtn");
        // Each machine gets a game of its own. The SetUp that follows also leaves a live fixture
        // for the framework's own TearDown after the last round.
        TearDown();
        SetUp();
    }
}

TEST_F(CapsuleDraw, APaidDrawNeedsThePriceAndAnOpenMachine) {
    EnterWith(kPrice, 1);
    Open();
    TapPath("NiuDan");
    EXPECT_EQ(Record().Bo, 0) << "coins exactly the price allow the draw";
    EXPECT_EQ(Record().DjMaxNum, 1);
    TapPath("NiuDan");
    EXPECT_TRUE(Toasted(NiuPanelCtrl::kTooFewCoinsText));
    EXPECT_EQ(Record().DjMaxNum, 1);

    // Coins are put back before closing, so the refusal below can come only from the closed
    // machine and not from an empty purse. NiuD is called directly because the hidden panel's
    // button cannot be tapped.
    Record().Bo = 1000;
    TapPath("BackBtn");
    EXPECT_FALSE(UiManager::_Instance->NiuPanel->activeSelf());
    EXPECT_EQ(Niu().Pniu, 0);
    Niu().NiuD();
    EXPECT_EQ(Record().DjMaxNum, 1) << "a closed machine draws nothing";
    EXPECT_EQ(Record().Bo, 1000);
}

TEST_F(CapsuleDraw, TenVideoDrawsComeOverThreeSecondsAndClosingDrawsTheRestAtOnce) {
    UseDevEnvironment();
    // With a balance of 0 no draw could be paid for, so those counted below must come from the
    // video.
    EnterWith(0, 1);
    Open();
    TapPath("ADan");
    EXPECT_EQ(Record().DjMaxNum, 0);
    // The tap itself draws nothing. The first draw falls within 0.2 s, and all ten are done after
    // 0.2 + 2.75 = 2.95 s.
    engine->RunSeconds(0.2);
    EXPECT_EQ(Record().DjMaxNum, 1);
    engine->RunSeconds(2.75);
    EXPECT_EQ(Record().DjMaxNum, 10);
    EXPECT_EQ(PackTotal(), 10);
    EXPECT_EQ(Record().Bo, 0) << "video draws cost nothing";

    // A second batch on the same opening: three more draws in one second make 10 + 3 = 13, and
    // closing must add the remaining seven.
    TapPath("ADan");
    engine->RunSeconds(1.0);
    EXPECT_EQ(Record().DjMaxNum, 13);
    // Taken before the close, which resets the panel. A set is used because two grades may offer
    // the same item, whose quantity would otherwise be added twice.
    const std::set<int> offered{Niu().Propa, Niu().Propb, Niu().Propc, Niu().Propd, Niu().Prope};
    TapPath("BackBtn");
    EXPECT_EQ(Record().DjMaxNum, 20) << "the seven still on their way are drawn at the close";
    int fromMachine = 0;
    for (int item : offered) fromMachine += Slot().AcctonProp.at(size_t(item)).Quantity;
    EXPECT_EQ(fromMachine, 20) << "every draw gave one of the machine's prizes";
    // The time the batch would still have needed passes on the closed machine; a draw left on its
    // schedule would push the counter above 20.
    engine->RunSeconds(3);
    EXPECT_EQ(Record().DjMaxNum, 20);
    int saved = 0;
    for (const ::AcctonProp& p : SavedSlot().AcctonProp) saved += p.Quantity;
    EXPECT_EQ(saved, 20) << "closing saves what was drawn";
}

TEST_F(CapsuleDraw, ReopeningNeverShowsAGradesRowTwiceInARow) {
    EnterWith(0, 1);
    Open();
    std::set<int> seen;
    // With ten rows, 300 reopenings make it extremely unlikely that an evenly chosen row never
    // comes up.
    for (int i = 0; i < 300; ++i) {
        // The numbers are copied because Refresh overwrites these fields. The comparison goes
        // grade by grade: GpA may take the row GpB just had, but not its own last one.
        const std::vector<int> before{Niu().GpA, Niu().GpB, Niu().GpC, Niu().GpD, Niu().GpE};
        Niu().Refresh(kMachine, kPrice);
        const std::vector<int> after{Niu().GpA, Niu().GpB, Niu().GpC, Niu().GpD, Niu().GpE};
        for (size_t g = 0; g < 5; ++g) {
            EXPECT_NE(after[g], before[g]);
            EXPECT_GE(after[g], 0);
            EXPECT_LE(after[g], 9);
        }
        seen.insert(after[0]);
    }
    EXPECT_EQ(seen.size(), 10u) << "every row of the band comes up";
    // The row numbers index the prize table, and each grade reads its own column there: AId for
    // the first grade, EId for the last.
    EXPECT_EQ(Niu().Propa, Tables().niudan.at(size_t(Niu().GpA)).AId);
    EXPECT_EQ(Niu().Prope, Tables().niudan.at(size_t(Niu().GpE)).EId);
    EXPECT_EQ(NiuView().PropE->sprite, Tools::ToIcon(Tables().prop.at(size_t(Niu().Prope)).IconId));
    TapPath("BackBtn");
    // Closing sets the row to -1, which lies outside the band, and releases the hub's selected
    // object.
    EXPECT_EQ(Niu().GpA, -1);
    EXPECT_EQ(UiManager::_Instance->OptForObject.get(), nullptr);
}

}  // namespace
