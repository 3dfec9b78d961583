// The advertising client's stand-in: closed reports from other threads reach the callback on
// the main thread at the next frame, and the "no video" setting keeps every load from filling.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "TestEngine.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/services/DesktopAdClient.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

TEST(AdClient, ClosedReportsFromAnyThreadRunOnTheMainThreadAtTheNextFrame) {
    TestEngine t;
    eng::DesktopAdClient& client = t->Service<eng::DesktopAdClient>();
    // One entry per run of the callback, so it records both how often it ran and whether it was on
    // the main thread.
    std::vector<bool> onMain;
    client.SetClosedCallback([&] { onMain.push_back(client.OnMainThread()); });
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) client.ReportClosed();
    });
    // Joining first makes sure all three reports are in before the frame, and that the check below
    // does not race with the worker.
    worker.join();
    EXPECT_TRUE(onMain.empty()) << "nothing runs on the reporting thread";
    t->RunFrames(1);
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
    t->RunFrames(1);
    EXPECT_EQ(onMain.size(), 3u) << "each report runs once";
}

// The close button's tap and the report it hands to the main thread fall in the same frame,
// whether the client came before the first canvas or after it.
TEST(AdClient, AClosedReportFromATapRunsInTheTapsFrameWhicheverServiceCameFirst) {
    // Both orders are tried, each in a fresh engine, since the order of creation could decide
    // whether reports are handed over before or after the tap is handled within a frame.
    for (bool clientFirst : {true, false}) {
        TestEngine t;
        eng::Screen::SetSize(1280, 720);
        if (clientFirst) t->Service<eng::DesktopAdClient>();
        eng::Object* canvas = t.scene().CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        eng::EventSystem::Of(*t.engine);
        eng::DesktopAdClient& client = t->Service<eng::DesktopAdClient>();
        int closed = 0;
        client.SetClosedCallback([&] { ++closed; });
        eng::Object* close = t.scene().CreateObject("Close", canvas);
        close->AddComponent<eng::RectTransform>()->sizeDelta = {200, 100};
        close->AddComponent<eng::Image>();
        close->AddComponent<eng::Button>()->AddListener([&] { client.ReportClosed(); });
        const glm::vec2 centre{640, 360};
        // Press and release get a frame each, and the tap is complete only with the release. No
        // frame follows the second one, so a report put off to the next frame would leave closed
        // at 0.
        eng::Input::PressFinger(0, centre);
        t->RunFrames(1);
        eng::Input::ReleaseFinger(0, centre);
        t->RunFrames(1);
        EXPECT_EQ(closed, 1) << (clientFirst ? "client first" : "canvas first");
    }
}

TEST(AdClient, AStartedClientIsReadyWhenItSaysSoOnTheMainThreadAndOnlyOnce) {
    TestEngine t;
    eng::DesktopAdClient& client = t->Service<eng::DesktopAdClient>();
    std::vector<bool> readyOnMain;
    client.Start([&] { readyOnMain.push_back(client.OnMainThread()); });
    EXPECT_TRUE(client.Started());
    EXPECT_FALSE(client.IsReady()) << "the report reaches the game at the next frame";
    client.Start([&] { ADD_FAILURE() << "a started client is not started again"; });
    // A further report, from another thread and joined so that it is in before the frame runs. It
    // must not make the callback run a second time.
    std::thread([&] { client.ReportReady(); }).join();
    t->RunFrames(1);
    EXPECT_TRUE(client.IsReady());
    EXPECT_EQ(readyOnMain, (std::vector<bool>{true})) << "once, however often it reports";
}

TEST(AdClient, TheNoVideoSettingKeepsLoadsFromFillingAndShowAsksToLoadFirst) {
    for (bool loads : {true, false}) {
        TestEngine t;
        // The file is written before the client is first asked for, so the setting is in place
        // whenever the client reads it. The stream is a temporary that closes at the end of this
        // statement, which flushes the text to the file before the next line runs.
        std::ofstream(t->device().DataDir() / eng::VideoSettings::kFileName)
            << (loads ? "{}" : R"({"loadVideos": false})");
        eng::DesktopAdClient& client = t->Service<eng::DesktopAdClient>();
        client.RequestVideo();
        EXPECT_EQ(client.HasVideo(), loads);
        // The rest concerns the client without a video: showing must not begin, and both the
        // status and the log say why.
        if (loads) continue;
        client.ShowVideo();
        EXPECT_FALSE(client.IsShowing());
        EXPECT_EQ(client.status(), eng::DesktopAdClient::kLoadFirst);
        EXPECT_TRUE(eng::Log::Contains("rewardVideoAd show failed: no video is loaded"));
    }
}
