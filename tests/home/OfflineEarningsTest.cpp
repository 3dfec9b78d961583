// Offline earnings on the real "Main" scene: the span since the last visit priced by the star
// level's rate, the energy added at once, and the pop-up's two ways to collect.
#include <gtest/gtest.h>

#include "home/InventoryPanel/InventoryPanelCtrl.h"
#include "home/InventoryPanel/InventoryPanelManager.h"
#include "home/InventoryPanel/InventoryPanelView.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "platform/services/AdClient.h"
#include "platform/services/DesktopAdClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ToolsUi.h"
#include "world/WorldFixture.h"

namespace {

class OfflineEarnings : public WorldFixture {
protected:
    // A returning player at build step 5 who left `secondsAway` before the fixture's clock.
    ::Archive& ReturnAfter(double secondsAway, int ep = 150) {
        ::Data& slot = StartNewGame();
        // Row 0 is changed because the player below is at star level 0, and it has to be set
        // before the scene opens and prices the span.
        Tables().level.at(0).Ep = ep;
        ::Archive& r = slot.AcctonArchive[0];
        r.Kqlx = 1;
        r.NBuId = 5;
        r.Lxpp = 0;
        r.Bo = 100;
        r.PlayerPower = 10;
        r.MaxPlayerPower = 200;
        // The time away is measured from the engine's own clock, so the span does not depend on
        // the real time of the run.
        r.ByTime = engine->clock().NowLocal().AddSeconds(-secondsAway);
        EnterMain();
        return UiManager::_Instance->playerdata->AcctonArchive[0];
    }
    InventoryPanelCtrl* Ctrl() {
        auto* m = UiManager::_Instance->InventoryPanelManager.get();
        // The manager does not exist when no offer was made, so callers must have seen the pop-up
        // before dereferencing the result.
        return m ? m->InventoryPanelctrl.get() : nullptr;
    }
    bool Shown() {
        eng::Object* panel = UiManager::_Instance->InventoryPanel.get();
        return panel && panel->activeSelf();
    }
    std::string Offered() { return Ctrl()->InventoryPanelmanager->InventoryPanelview->Bo->text; }
};

}  // namespace

TEST(OfflineEarningsSpan, PaysUpToAnHourAtTheStarLevelsRate) {
    // From one minute on, whole minutes are paid at two fifths of the rate each: rate 100 gives 40
    // coins a minute, and 3599 s at 150 gives 59 × 60 = 3540. Energy is one per whole minute. The
    // spans of 30 and 50 s show that coins are paid below a minute too, without energy.
    struct Case {
        int64_t seconds;
        int ep;
        int64_t coins;
        int energy;
    } cases[] = {
        {30, 150, 30, 0},      {50, 150, 50, 0},           {3599, 150, 3540, 59},
        {3600, 150, 3600, 60}, {3 * 86400, 150, 3600, 60}, {60, 100, 40, 1},
        {3600, 75, 1800, 60},  {-500, 150, 0, 0},          {0, 150, 0, 0},
        {119, 300, 120, 1},
    };
    for (const Case& c : cases) {
        // The span is capped at an hour, so three days earn the same 3600 coins and 60 energy, and
        // a negative span from a clock set back earns nothing.
        const auto e = InventoryPanelCtrl::ForSpan(c.seconds, c.ep);
        EXPECT_EQ(e.coins, c.coins) << c.seconds << " s at " << c.ep;
        EXPECT_EQ(e.energy, c.energy) << c.seconds << " s at " << c.ep;
    }
}

TEST_F(OfflineEarnings, AnHourAwayOffersTheCoinsAndAddsTheEnergyAtOnce) {
    ::Archive& r = ReturnAfter(3600, 75);
    ASSERT_TRUE(Shown());
    // Sixty minutes at rate 75 give 30 coins each, 1800 in all.
    EXPECT_EQ(Offered(), "1800");
    // The 60 energy is added to the starting 10 before any button is pressed; just the coins wait
    // for a choice.
    EXPECT_EQ(r.PlayerPower, 70);
    auto& hud = *UiManager::_Instance->MainPanelManager->MainPanelview;
    EXPECT_EQ(hud.EpNum->text, "70");
    // The visit is stamped as the span is taken: a save now can never pay it twice.
    EXPECT_NEAR(engine->clock().NowLocal().SecondsSince(r.ByTime), 0, 1);

    Ctrl()->InventoryPanelmanager->InventoryPanelview->BoBtn->Click();
    EXPECT_EQ(r.Bo, 1900);
    EXPECT_EQ(hud.Bo->text, "1900");
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(InventoryPanelCtrl::kCollectedText)));
    engine->RunSeconds(6);  // the camera rig's first save
    EXPECT_EQ(FileAccounts().front().AcctonData.at(0).AcctonArchive.at(0).Bo, 1900);
}

TEST_F(OfflineEarnings, FewCoinsCloseThePopUpUnpaid) {
    ::Archive& r = ReturnAfter(30);
    // Half a minute is worth 30 coins, too few for an offer, and holds no whole minute, so the
    // energy stays at 10 as well.
    EXPECT_FALSE(Shown());
    EXPECT_EQ(r.Bo, 100);
    EXPECT_EQ(r.PlayerPower, 10);
}

TEST_F(OfflineEarnings, AGameAtItsFirstStepOffersNothing) {
    ::Data& slot = StartNewGame();
    // The first visit is marked as done, which leaves the build step as the reason why no offer
    // appears.
    slot.AcctonArchive[0].Kqlx = 1;
    slot.AcctonArchive[0].NBuId = 1;
    EnterMain();
    // The panel was not even created, which is stricter than being hidden.
    EXPECT_EQ(UiManager::_Instance->InventoryPanel.get(), nullptr);
}

TEST_F(OfflineEarnings, TheVideoPaysTenTimesAndWithoutAVideoTheOfferStays) {
    ::Archive& r = ReturnAfter(3600);
    // The cast gives access to the desktop client's controls for loading and closing videos.
    auto* client = dynamic_cast<eng::DesktopAdClient*>(&eng::AdClient::Current());
    ASSERT_TRUE(client);
    // Loading is switched off before the ready video is dropped, so that no replacement can arrive
    // before the tap.
    client->SetLoadsVideos(false);
    client->Dispose();  // the video asked for at start-up
    InventoryPanelView& view = *Ctrl()->InventoryPanelmanager->InventoryPanelview;
    view.AdBtn->Click();
    EXPECT_TRUE(Shown()) << "no video: the coins stay on offer";
    EXPECT_EQ(Offered(), "3600");
    EXPECT_EQ(UiManager::_Instance->dreamType, AdRewardKind::None);
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(InventoryPanelCtrl::kNoVideoText)));

    client->SetLoadsVideos(true);
    view.AdBtn->Click();
    // Unlike the gift pop-up, this one closes at the tap, so the amount has to be kept in Tim
    // until the video ends.
    EXPECT_FALSE(Shown());
    EXPECT_EQ(UiManager::_Instance->Tim, 3600);
    engine->RunSeconds(eng::DesktopAdClient::kSeconds + 0.5f);
    client->Close();
    engine->RunFrames(1);
    // The kept 3600 coins are paid tenfold on top of the starting 100, and Tim is then reset so
    // they cannot be paid again.
    EXPECT_EQ(r.Bo, 100 + 36000);
    EXPECT_EQ(UiManager::_Instance->Tim, 0);
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(340)));
}
