// The advertising client's stand-in: closed reports from other threads reach the callback on
// the main thread at the next frame, and the "no video" setting keeps every load from filling.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "TestEngine.h"
#include "platform/device/Device.h"
#include "platform/services/DesktopAdClient.h"
#include "platform/services/MainThreadQueue.h"

TEST(AdClient, ClosedReportsFromAnyThreadRunOnTheMainThreadAtTheNextFrame) {
    TestEngine t;
    eng::DesktopAdClient& client = t->Service<eng::DesktopAdClient>();
    std::vector<bool> onMain;
    client.SetClosedCallback([&] { onMain.push_back(client.OnMainThread()); });
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) client.ReportClosed();
    });
    worker.join();
    EXPECT_TRUE(onMain.empty()) << "nothing runs on the reporting thread";
    t->RunFrames(1);
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
    t->RunFrames(1);
    EXPECT_EQ(onMain.size(), 3u) << "each report runs once";
}

TEST(AdClient, TheNoVideoSettingKeepsLoadsFromFillingAndShowAsksToLoadFirst) {
    for (bool loads : {true, false}) {
        TestEngine t;
        std::ofstream(t->device().DataDir() / eng::VideoSettings::kFileName)
            << (loads ? "{}" : R"({"loadVideos": false})");
        eng::DesktopAdClient& client = t->Service<eng::DesktopAdClient>();
        client.RequestVideo();
        EXPECT_EQ(client.HasVideo(), loads);
        if (loads) continue;
        client.ShowVideo();
        EXPECT_FALSE(client.IsShowing());
        EXPECT_EQ(client.status(), eng::DesktopAdClient::kLoadFirst);
        EXPECT_TRUE(eng::Log::Contains("rewardVideoAd show failed: no video is loaded"));
    }
}
