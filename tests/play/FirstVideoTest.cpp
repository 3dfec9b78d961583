// The first video of a run, played headless with an advertising client that gets ready late and
// loads its videos asynchronously: the start-up asks for the video once the client is ready, so
// the first offer shows it at once.
#include <gtest/gtest.h>

#include <thread>

#include "app/SaveFixture.h"
#include "common/PlayedGame.h"
#include "platform/services/DesktopAdClient.h"
#include "platform/services/MainThreadQueue.h"

namespace {

// Ready only when told, from a thread of its own; a load ends on another thread and its video is
// there from the next frame, as with a client that fetches its videos over the network. Before
// it is ready it loads nothing.
class LateAdClient : public eng::DesktopAdClient {
public:
    using DesktopAdClient::DesktopAdClient;

    void GetReady() {
        std::thread([this] { ReportReady(); }).join();
    }
    void RequestVideo() override {
        if (!IsReady() || loading_ || HasVideo()) return;
        loading_ = true;
        std::thread([this] {
            mainThread().Post([this] {
                loading_ = false;
                DesktopAdClient::RequestVideo();
            });
        }).join();
    }

protected:
    void Initialise() override {}

private:
    bool loading_ = false;
};

// The client in use for one test.
class ClientInUse {
public:
    explicit ClientInUse(eng::AdClient& client) { eng::AdClient::SetCurrent(&client); }
    ~ClientInUse() { eng::AdClient::SetCurrent(nullptr); }
    ClientInUse(const ClientInUse&) = delete;
    ClientInUse& operator=(const ClientInUse&) = delete;
};

}  // namespace

TEST(FirstVideo, AClientReadyLateHasTheVideoLoadedForTheFirstOffer) {
    // An hour after the save's last visit, so the home offers the hour's coins for a video.
    PlayedGame::Setup setup;
    setup.clock = eng::DateTime::FromCivil(2026, 12, 27, 11, 0, 0);
    setup.boot = false;
    PlayedGame game("first-video", setup);
    std::string error;
    ASSERT_TRUE(SaveFixture::Install(HOMESTEAD_TEST_DATA "/away.save.json", game.dir, &error))
        << error;
    LateAdClient client(game.engine);
    ClientInUse inUse(client);
    ASSERT_TRUE(game.Boot());

    ASSERT_EQ(game.PlayText("until Canvas/UpdatePanel/Bg/EnterBtn active true 10\n"), 0)
        << game.out.str();
    EXPECT_TRUE(client.Started()) << "the client is started at start-up";
    EXPECT_FALSE(client.HasVideo()) << "and is not ready yet";
    client.GetReady();

    ASSERT_EQ(game.PlayText(R"(
tap Canvas/UpdatePanel/Bg/EnterBtn
until Canvas/InventoryPanel active true 30
tap Canvas/InventoryPanel/Bg/Image/AdBtn
expect Canvas/InventoryPanel active false
expect VideoCanvas/VideoPanel active true
until VideoCanvas/VideoPanel/Bg/CloseBtn active true 10
tap VideoCanvas/VideoPanel/Bg/CloseBtn
until Canvas/MainPanel/Bg/Gbg/Bg/Bo text 48100 2
frames 1
)"),
              0)
        << game.out.str();
    EXPECT_EQ(game.out.str().find("No video is ready yet"), std::string::npos) << game.out.str();
    EXPECT_TRUE(client.HasVideo()) << "the next video was asked for when this one closed";
}
