// The repair bench on the real "Main" scene, as the profile's button opens it: the template's two
// pieces, the tip for each state of the piece and the purse, a repair that only redraws, and
// closing.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "progression/ProgressionFixture.h"
#include "progression/RepairPanel/RepairItem.h"
#include "progression/RepairPanel/RepairPanelCtrl.h"
#include "progression/RepairPanel/RepairPanelManager.h"
#include "progression/RepairPanel/RepairPanelView.h"
#include "shell/ToolsUi.h"
#include "shell/save/AccountFile.h"

namespace {

// The two paths below are built from this one when the program starts, so it has to stay defined
// above them in this file.
const std::string kRows = "Canvas/RepairPanel/Bg/DesObj/Scroll View/Viewport/Content/";
const std::string kWorn = kRows + "RepairItem1";   // 40 of 100
const std::string kWhole = kRows + "RepairItem2";  // 160 of 160

// SetUp does not start a game here: each test calls EnterNewGame() and then Open() first, because
// the helpers reach the panel through UiManager::_Instance.
class RepairBench : public ProgressionFixture {
protected:
    // Hides the fixture's two-argument Open, which shows the enhancement panel instead.
    void Open() {
        UiManager::_Instance->InitAccoutDesPanel();
        Tap("Canvas/AccoutDesPanel/Bg/Gear/Repair");
    }
    // The extra frame lets the tap's effects settle before the caller reads the panel. A failed
    // assertion leaves only this helper, so the test itself runs on.
    void Tap(const std::string& path) {
        ASSERT_EQ(Play("tap " + path + "\nframes 1\n"), 0) << log.str();
    }
    RepairPanelView& Widgets() {
        return *UiManager::_Instance->RepairPanelManager->RepairPanelview;
    }
    RepairPanelCtrl& Bench() { return *UiManager::_Instance->RepairPanelManager->RepairPanelctrl; }
    std::string Tip() { return Text(Widgets().Tips.get()); }
    std::string Durability() { return Text(Widgets().NowDp.get()); }
    // The alpha of the piece's picture: 0 while there is nothing to draw, 1 once an icon is set.
    float Opacity() { return Widgets().Artifact->color.w; }
    // Rows already marked for destruction can still be among the children, so they are not
    // counted.
    size_t Rows() {
        size_t n = 0;
        for (const auto& row : Widgets().Content->children()) n += !row->destroyPending();
        return n;
    }
    std::string FileText() { return AccountFile::ReadText(dir / "Accout.txt").text; }
};

}  // namespace

TEST_F(RepairBench, TheTipFollowsThePieceAndThePurseAndTheRepairOnlyRedraws) {
    EnterNewGame();
    Open();
    ASSERT_TRUE(UiManager::_Instance->RepairPanel->activeSelf());
    EXPECT_TRUE(Widgets().DesObj->activeSelf()) << "the template's pieces show at first";
    EXPECT_EQ(Rows(), 2u);

    struct Case {
        const char* name;
        const std::string& row;
        int gold, energy;
        const char* tip;
        const char* afterRepair;
    };
    // Picking and repairing judge the purse differently: 5 gold with 10 energy leaves the tip
    // blank on the pick, yet the repair reports a shortage, while 11 gold with 1 energy passes
    // both. The whole piece comes last because the checks after the loop read what it leaves on
    // the panel.
    const Case cases[] = {
        {"worn, no gold", kWorn, 0, 10, RepairPanelCtrl::kShort, RepairPanelCtrl::kShort},
        {"worn, no energy", kWorn, 50, 0, RepairPanelCtrl::kShort, RepairPanelCtrl::kShort},
        {"worn, 5 gold and 10 energy", kWorn, 5, 10, "", RepairPanelCtrl::kShort},
        {"worn, enough", kWorn, 11, 1, "", ""},
        {"whole", kWhole, 50, 10, RepairPanelCtrl::kWhole, RepairPanelCtrl::kWhole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().Gold = c.gold;
        Record().PlayerPower = c.energy;
        // Taken after the purse is changed in memory, so a save made by either the pick or the
        // repair can show up as a difference.
        const std::string before = FileText();
        // The pieces stay in the list until the select button empties it, so each case picks
        // again from the template's rows.
        Widgets().DesObj->SetActive(true);
        Tap(c.row);
        EXPECT_FALSE(Widgets().DesObj->activeSelf());
        EXPECT_EQ(Tip(), c.tip);
        Tap("Canvas/RepairPanel/Bg/RepairBtn");
        EXPECT_EQ(Tip(), c.afterRepair);
        EXPECT_EQ(Record().Gold, c.gold) << "nothing paid";
        EXPECT_EQ(FileText(), before) << "nothing saved";
    }
    EXPECT_EQ(Durability(), "160/160");
    EXPECT_EQ(Opacity(), 1.0f);
    EXPECT_EQ(Widgets().Artifact->sprite, Tools::PlayerAccoutIcon(221));
    EXPECT_EQ(Widgets().SelectIcon()->sprite, Tools::PlayerAccoutIcon(221));

    // A piece without an icon leaves both pictures clear.
    Widgets().DesObj->SetActive(true);
    // The icon is cleared on the row before the tap, since picking is what carries it to the
    // panel. The durability must still arrive, as 40/100.
    Widgets().Content->Find("RepairItem1")->GetComponent<RepairItem>()->IconId = 0;
    Tap(kWorn);
    EXPECT_EQ(Durability(), "40/100");
    EXPECT_EQ(Opacity(), 0.0f);
    EXPECT_EQ(Widgets().SelectIcon()->color.w, 0.0f);
}

TEST_F(RepairBench, TheSelectButtonEmptiesTheListAndClosingForgetsThePiece) {
    EnterNewGame();
    Open();
    Tap(kWorn);
    // Unlike a pick, this button brings the list back into view, but with its template rows
    // removed.
    Tap("Canvas/RepairPanel/Bg/SelectBtn");
    EXPECT_TRUE(Widgets().DesObj->activeSelf());
    EXPECT_EQ(Rows(), 0u) << "no operation fills the list";
    Tap("Canvas/RepairPanel/Bg/DesObj/ReturnBtn");
    EXPECT_FALSE(Widgets().DesObj->activeSelf());

    Tap("Canvas/RepairPanel/Bg/BackBtn");
    EXPECT_FALSE(UiManager::_Instance->RepairPanel->activeSelf());
    // Closing hides the panel and keeps its objects, so the controller's values must be reset.
    // These two are what the reopened panel prints as 0/1.
    EXPECT_EQ(Bench().te, 0);
    EXPECT_EQ(Bench().MaxDp, 1);
    Open();
    EXPECT_TRUE(UiManager::_Instance->RepairPanel->activeSelf());
    EXPECT_EQ(Durability(), "0/1");
    EXPECT_EQ(Tip(), RepairPanelCtrl::kChooseFirst);
    EXPECT_EQ(Opacity(), 0.0f);
    // With gold in the purse, the tip after the repair tap has to come from the missing piece and
    // not from a lack of gold.
    Record().Gold = 100;
    Tap("Canvas/RepairPanel/Bg/RepairBtn");
    EXPECT_EQ(Tip(), RepairPanelCtrl::kChooseFirst);
}
