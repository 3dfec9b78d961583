// A new game's first build step played headless through the runner: the HUD's build button
// opens the first guest room and the order bubbles' timer begins.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/PlayedGame.h"
#include "home/BuiChu.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "platform/services/AnalyticsRecorder.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"

TEST(FirstBuildStep, TheBuildButtonOpensTheFirstGuestRoomAndStartsTheOrderTimer) {
    PlayedGame game("firststep");
    ASSERT_TRUE(game.booted);
    ASSERT_EQ(game.Play(HOMESTEAD_TEST_DATA "/firststep.play"), 0) << game.out.str();
    eng::Engine& engine = game.engine;

    UiManager& hub = *UiManager::_Instance;
    const ::Archive& r = hub.playerdata->AcctonArchive.at(0);
    EXPECT_EQ(r.NBuId, 2);
    EXPECT_EQ(r.Bo, 10);
    EXPECT_EQ(r.RoomId, 2) << "the front hall a new game has, and the room bought";
    EXPECT_EQ(r.ShortcutAGrid, 1) << "the new room is in view";
    EXPECT_EQ(hub.playerdata->completed.at(1).State, 1);
    MainPanelCtrl& ctrl = *hub.MainPanelManager->MainPanelctrl;
    EXPECT_TRUE(ctrl.IsInvoking("MakeDd"));
    // The room has grown to full height, its circle is gone, and the step was saved.
    eng::Object* room = hub.Broot->Find("1");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->localScale(), glm::vec3(1, 1, 1));
    EXPECT_FALSE(room->GetComponent<BuiChu>()->isActiveAndEnabled());
    EXPECT_EQ(engine.scene().Find("fazhen002"), nullptr);
    EXPECT_EQ(eng::AnalyticsRecorder::Shared().Count("missionCompleted", "1"), 1);
    EXPECT_EQ(eng::AnalyticsRecorder::Shared().Count("missionBegin", "2"), 1);
    engine.RunFrames(1);
    Tools::AccountStr.clear();
}
