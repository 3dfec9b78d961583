// The unlock steps on the real "Main" scene: the panel from the HUD's button, paying, the video,
// the effect of each type, the ruin's model swap and the steps past the last.
#include <gtest/gtest.h>

#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "home/ReBuildPanel/ReBuildPanelCtrl.h"
#include "home/ReBuildPanel/ReBuildPanelManager.h"
#include "home/ReBuildPanel/ReBuildPanelView.h"
#include "home/VideoTools.h"
#include "platform/services/AdClient.h"
#include "platform/services/DesktopAdClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ToolsUi.h"
#include "world/WorldFixture.h"

namespace {

// Fixture for the unlock steps. EnterAt() starts a new game, writes the wanted step, coins and
// home values into the first record, and then enters the main scene, so the HUD comes up on those
// values. The tests press the HUD's and panel's buttons or call the controllers directly, then
// read the record, the scene and the saved accounts.
class UnlockSteps : public WorldFixture {
protected:
    ::Archive& EnterAt(int unlock, int64_t coins) {
        ::Data& slot = StartNewGame();
        ::Archive& r = slot.AcctonArchive[0];
        // Written before EnterMain() so that the scene starts at this step. The caller gets the
        // record reached through UiManager, the same one the tests expect the panel to change.
        r.NOpId = unlock;
        r.NBuId = 160;
        r.Bo = coins;
        r.MaxLV = 8, r.LV = 1, r.MCar = 3, r.Mw = 1, r.GridNumber = 500, r.MaxPlayerPower = 200;
        EnterMain();
        return UiManager::_Instance->playerdata->AcctonArchive[0];
    }
    MainPanelView& Hud() { return *UiManager::_Instance->MainPanelManager->MainPanelview; }
    ReBuildPanelCtrl& Panel() {
        return *UiManager::_Instance->ReBuildPanelManager->ReBuildPanelctrl;
    }
    ReBuildPanelView& PanelView() {
        return *UiManager::_Instance->ReBuildPanelManager->ReBuildPanelview;
    }
    // Ruins are children of Troot named by their slot number, so the model that replaces a ruin
    // has to carry the same name to be found here.
    eng::Object* Ruin(int slot) { return UiManager::_Instance->Troot->Find(std::to_string(slot)); }
};

}  // namespace

TEST_F(UnlockSteps, PayingTakesTheStepSwapsTheRuinAndSavesIt) {
    ::Archive& r = EnterAt(1, 0);
    // Steps count from 1 and rows from 0, so step 1 is described by row 0.
    const ::Matrix& row = Tables().matrix.at(0);
    // Five coins above the price: the 5 left after the click shows that exactly the price was
    // taken.
    r.Bo = row.Bo + 5;
    ASSERT_TRUE(Hud().OpBtn->gameObject()->activeSelf());
    Hud().OpBtn->Click();
    ReBuildPanelView& view = PanelView();
    // A Ref rather than a raw pointer, because the ruin is destroyed during the test and the
    // reference must then read as empty instead of dangling.
    eng::Ref<eng::Object> ruin = Ruin(row.ReBID);
    ASSERT_TRUE(ruin);
    EXPECT_EQ(view.Bo->text, std::to_string(row.Bo));
    EXPECT_EQ(view.BuildName->text, Tools::StrAt(row.Name));
    view.ReBuild->Click();
    EXPECT_EQ(r.Bo, 5);
    EXPECT_EQ(r.NOpId, 2);
    EXPECT_FALSE(UiManager::_Instance->ReBuildPanel->activeSelf());
    EXPECT_EQ(r.ShortcutAGrid, row.MapId);
    // The swap is checked after two frames, by which time the old object must be gone and the new
    // one found by name.
    engine->RunFrames(2);
    EXPECT_FALSE(ruin) << "the ruin is gone";
    EXPECT_TRUE(Ruin(row.ReBID)) << "its restored model stands in its place, by its name";
    // Read back from the saved accounts rather than from memory, so this fails if the step is
    // taken without a save. Completed slots are keyed by ReBID.
    const auto file = FileAccounts().front().AcctonData.at(0);
    EXPECT_EQ(file.AcctonArchive.at(0).NOpId, 2);
    EXPECT_EQ(file.completed.at(row.ReBID).Npcid, row.NpcId);
}

TEST_F(UnlockSteps, TooFewCoinsKeepThePanelOpenAndChangeNothing) {
    ::Archive& r = EnterAt(1, 0);
    const ::Matrix& row = Tables().matrix.at(0);
    // One coin below the price, the closest balance that must still be refused.
    r.Bo = row.Bo - 1;
    Hud().OpBtn->Click();
    PanelView().ReBuild->Click();
    EXPECT_EQ(r.NOpId, 1);
    EXPECT_EQ(r.Bo, row.Bo - 1);
    EXPECT_TRUE(UiManager::_Instance->ReBuildPanel->activeSelf());
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(ReBuildPanelCtrl::kTooFewCoins)));
}

TEST_F(UnlockSteps, EachTypeRaisesItsValueOfTheHome) {
    // The pointer to member lets one loop check a different field of the record per type. Type 3,
    // for example, starts from 500 and adds 50 to give 550, while type 9 expects Mw to stay at 1
    // although its ep is 7.
    struct Case {
        int type, ep;
        int ::Archive::*field;
        int expected;
    } cases[] = {{1, 2, &::Archive::LV, 3},
                 {2, 3, &::Archive::MaxLV, 5},
                 {3, 50, &::Archive::GridNumber, 550},
                 {4, 2, &::Archive::MCar, 5},
                 {5, 20, &::Archive::MaxPlayerPower, 220},
                 {6, 1, &::Archive::Mw, 2},
                 {9, 7, &::Archive::Mw, 1}};
    ::Archive& r = EnterAt(1, 0);
    MainPanelCtrl& hud = *UiManager::_Instance->MainPanelManager->MainPanelctrl;
    for (const Case& c : cases) {
        // Reset for each case so that effects do not pile up: without it the type 9 row would find
        // the Mw of 2 left by type 6.
        r.MaxLV = 8, r.LV = 1, r.MCar = 3, r.Mw = 1, r.GridNumber = 500, r.MaxPlayerPower = 200;
        ReBuildPanelCtrl::ApplyEffect(c.type, c.ep);
        EXPECT_EQ(r.*c.field, c.expected) << "type " << c.type;
    }
    ReBuildPanelCtrl::ApplyEffect(5, 20000);  // no cap, unlike the max-energy video
    // The last pass of the loop put the cap back to 200, so 200 + 20000 gives 20200. The HUD's
    // text has to follow at once, with no frame run in between.
    EXPECT_EQ(r.MaxPlayerPower, 20200);
    EXPECT_EQ(Hud().EpMax->text, "20200");
    ReBuildPanelCtrl::ApplyEffect(4, 2);
    // The HUD controller holds its own numbers for these values, so an effect has to update them
    // together with the record.
    EXPECT_EQ(hud.DMNum, r.MCar);
    ReBuildPanelCtrl::ApplyEffect(2, 1);
    EXPECT_EQ(hud.LnpcN, r.MaxLV);
}

TEST_F(UnlockSteps, AVideoTakesTheStepStoredAtTheOfferAndOnlyOneOfTheTwentyFour) {
    ::Archive& r = EnterAt(1, 0);
    const ::Matrix& row = Tables().matrix.at(0);
    Hud().OpBtn->Click();
    PanelView().AdBuild->Click();
    // The step is remembered when the video is requested and goes back to 0 once the reward has
    // been given.
    EXPECT_EQ(UiManager::_Instance->keji, 1);
    // Runs half a second past the video's length before closing it, so that it counts as watched
    // to the end.
    engine->RunSeconds(eng::DesktopAdClient::kSeconds + 0.5f);
    // The cast to a reference throws if another kind of ad client is current, so the test stops
    // here instead of going on without a closed video.
    dynamic_cast<eng::DesktopAdClient&>(eng::AdClient::Current()).Close();
    engine->RunFrames(2);
    EXPECT_EQ(r.NOpId, 2);
    EXPECT_EQ(r.Bo, 0) << "nothing paid";
    EXPECT_EQ(UiManager::_Instance->keji, 0);
    EXPECT_EQ(UiManager::_Instance->playerdata->completed.at(row.ReBID).Npcid, row.NpcId);

    // Valid steps are 1 to 24. These values lie just below, just above and on the negative side,
    // and must leave the step at 2.
    for (int k : {0, 25, -3}) {
        Tools::AdReb(2, k);
        EXPECT_EQ(r.NOpId, 2) << k;
    }
    // Step 2 is in range and is the current one, but with 1 instead of 2 as the first argument the
    // call must not advance it.
    Tools::AdReb(1, 2);
    EXPECT_EQ(r.NOpId, 2);
}

TEST_F(UnlockSteps, PastTheLastStepTheButtonHidesAndThePanelCloses) {
    ::Archive& r = EnterAt(25, 1000000);
    EXPECT_FALSE(Hud().OpBtn->gameObject()->activeSelf());
    // The hidden button cannot lead here, so the methods are called directly: each has to cope
    // with a step that has no row.
    UiManager::_Instance->MainPanelManager->MainPanelctrl->Op();
    EXPECT_FALSE(UiManager::_Instance->ReBuildPanel->activeSelf());
    Panel().BoReb();
    Panel().AdReb();
    EXPECT_EQ(r.NOpId, 25);
    EXPECT_EQ(r.Bo, 1000000);
}

TEST_F(UnlockSteps, TheRepairFormChargesGoldAndNeedsEveryIngredientFirst) {
    ::Archive& r = EnterAt(1, 0);
    UiManager::_Instance->InitReBuildPanel();
    ReBuildPanelCtrl& form = Panel();
    auto& pack = UiManager::_Instance->playerdata->AcctonProp;
    // Three items whose Id equals their index, so that pack.at(1) is the item the recipe calls 1.
    pack.assign(3, {});
    for (int i = 0; i < 3; ++i) pack[size_t(i)].Id = i;
    ::ReBuild row;
    // The recipe takes two of item 1 and two of item 2. The form's fields are filled by hand
    // below, so the test does not depend on a shipped row.
    row.Id = 1, row.InNum = 2, row.InAP = 1, row.InAPN = 2, row.InBP = 2, row.InBPN = 2;
    row.NpcIdB = 14;
    form.reb = row;
    form.a = form.b = 1;
    form.Gold = 30;
    form.ReBID = 0;
    pack.at(1).Quantity = 5;
    pack.at(2).Quantity = 1;  // one short
    // More gold than the 30 asked, so the missing ingredient alone can stop the repair.
    r.Gold = 100;
    form.RepairOK();
    EXPECT_EQ(pack.at(1).Quantity, 5) << "nothing taken while an ingredient is short";
    EXPECT_EQ(r.Gold, 100);
    // Now the ingredients suffice and the gold is one short, which must again leave the pack as it
    // was.
    pack.at(2).Quantity = 2;
    r.Gold = 29;
    form.RepairOK();
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(ReBuildPanelCtrl::kTooLittleGold)));
    EXPECT_EQ(pack.at(1).Quantity, 5);
    // Exactly enough of the gold and of item 2: gold goes from 30 to 0, item 1 from 5 to 3 and
    // item 2 from 2 to 0.
    r.Gold = 30;
    const int64_t coins = r.Bo;
    form.RepairOK();  // no player figure: its steps are passed over
    EXPECT_EQ(r.Gold, 0);
    EXPECT_EQ(r.Bo, coins) << "one balance: the gold";
    EXPECT_EQ(pack.at(1).Quantity, 3);
    EXPECT_EQ(pack.at(2).Quantity, 0);
}
