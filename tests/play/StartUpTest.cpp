// The game's own start-up, played headless from an empty data directory through the runner.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/PlayedGame.h"
#include "platform/core/Notice.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/ui/Text.h"
#include "shell/LoadPanel/LoadPanelManager.h"
#include "shell/ShellSettings.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"
#include "shell/save/AccountFile.h"

// Starts a new game from the enter button and follows the loading panel frame by frame until the
// scene changes from Initiate to Main. It samples the panel's number and label after each frame,
// then checks the step count and the labels at both ends. After that it reads back the account
// file and the recorded analytics to confirm what the new game left behind.
TEST(StartUp, TheEnterButtonStartsANewGameAndLoadsMainAfter51Steps) {
    PlayedGame game("startup");
    ASSERT_TRUE(game.booted);
    ASSERT_EQ(game.Play(HOMESTEAD_TEST_DATA "/startup.play"), 0) << game.out.str();
    eng::Engine& engine = game.engine;
    const std::filesystem::path& dir = game.dir;

    // The loading panel: one label a frame until the scene changes.
    UiManager& hub = *UiManager::_Instance;
    eng::Ref<LoadPanelManager> loader = hub.LoadPanelManager;
    ASSERT_TRUE(loader);
    eng::Ref<eng::Text> label = loader->currentSlider;
    // Seeded before any frame runs, so the first entry is the label the panel starts with, "-1%".
    std::vector<std::string> labels{label->text};
    int steps = 0;
    float shown = loader->NowP;
    // The cap of 200 frames ends the loop if loading stalls; the scene check below then fails
    // instead of the test hanging.
    for (int frame = 0; frame < 200 && engine.scenes().activeSceneName() == "Initiate"; ++frame) {
        engine.RunFrames(1);
        // The panel can go away during the frame that changes the scene, so the reference is
        // tested again before NowP and the label are read.
        if (!loader) break;
        // Counts only frames in which NowP rose. A frame without progress still adds a repeated
        // label, so the step count is not taken from the size of the list.
        if (loader->NowP > shown) ++steps;
        shown = loader->NowP;
        labels.push_back(label->text);
    }
    EXPECT_EQ(engine.scenes().activeSceneName(), "Main") << game.out.str();
    EXPECT_EQ(steps, 51);
    EXPECT_EQ(labels.front(), "-1%");
    EXPECT_EQ(labels.back(), "99%");
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "100%"), 0);

    engine.RunFrames(2);
    auto text = AccountFile::ReadText(dir / "Accout.txt");
    ASSERT_TRUE(text.readable);
    auto accounts = AccountFile::Parse(text.text);
    ASSERT_TRUE(accounts && !accounts->empty());
    const AcctonModel& local = accounts->front();
    EXPECT_EQ(local.Account, std::to_string(ShellSettings::LocalAccountNumber()));
    EXPECT_EQ(local.AcctonDataId, 1);
    ASSERT_FALSE(local.AcctonData.empty());
    const ::Data& slot = local.AcctonData.front();
    EXPECT_EQ(slot.Id, 1);
    EXPECT_EQ(slot.Type, 1);
    // Asserted, not expected, because the next line indexes the first element.
    ASSERT_EQ(slot.AcctonArchive.size(), 1u);
    EXPECT_EQ(slot.AcctonArchive[0].PlayerSence, "Main");

    // A first run reports the new game's mission, not the made-account one.
    const auto& analytics = eng::AnalyticsRecorder::Shared();
    EXPECT_EQ(analytics.Count("missionBegin", "1"), 1);
    EXPECT_EQ(analytics.Count("missionBegin", "0"), 0);
    EXPECT_EQ(analytics.Count("accountName", "Na1"), 1);
    EXPECT_TRUE(std::filesystem::exists(dir / eng::AnalyticsRecorder::kFileName));
    EXPECT_TRUE(eng::Notice::Has("panel", "UpdatePanel opened"));

    Tools::AccountStr.clear();
}
