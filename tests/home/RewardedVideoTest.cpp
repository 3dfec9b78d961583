// The build-step confirmation panel and rewarded videos on the real "Main" scene: what the panel
// shows, paying, the free step for a video through the desktop video panel, an offer made while
// no video is loaded, the development environment, the order id, the analytics reports and the
// max-energy reward.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/HeadlessRunner.h"
#include "app/PlayScript.h"
#include "common/GameFixture.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "home/PrayPanel/PrayPanelCtrl.h"
#include "home/PrayPanel/PrayPanelManager.h"
#include "home/PrayPanel/PrayPanelView.h"
#include "home/VideoTools.h"
#include "platform/core/Notice.h"
#include "platform/device/Device.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/DesktopAdClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ToolsUi.h"

namespace {

// Each test edits a save slot, enters "Main" in the headless engine and taps through play scripts,
// then compares the record in play with the panel, the ad client and the recorded analytics. An
// offer leaves its kind in the hub's dreamType and its order id in OdID; closing the video, or a
// direct call to AdRewardDispatch, pays that kind and clears both. TapBuildAtRoomStep has to run
// before a test reads `room` or the panel, since it picks the step and loads the scene.
class RewardedVideo : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The recorder is one shared instance, so events left by an earlier test would upset the
        // exact counts the tests expect.
        eng::AnalyticsRecorder::Shared().Clear();
    }

    // A new game's world whose next step is the first room after the first step (`room`), with
    // `coins(price)` coins, entered in "Main" with the HUD's build button tapped: the
    // confirmation panel opens on it.
    template <class Coins>
    ::Archive& TapBuildAtRoomStep(Coins coins) {
        ::Data& slot = StartWithSlot();
        room = RoomStep();
        // The list is emptied first so that it holds one entry per mapreb row and nothing from the
        // new game.
        slot.completed.clear();
        for (const ::MapReB& row : Tables().mapreb)
            slot.completed.push_back({row.Id, row.NpcId, row.State});
        ::Archive& saved = slot.AcctonArchive[0];
        saved.NBuId = room.Id;
        // A test states its purse relative to the price: price - 1 is one coin short, price is
        // exact, and the overload without an argument gives 0.
        saved.Bo = coins(room.Bo);
        EXPECT_TRUE(engine->scenes().LoadScene("Main"));
        engine->RunFrames(1);
        EXPECT_EQ(Play("tap Canvas/MainPanel/Bg/Bu\n"), 0) << log.str();
        // Tests get the record through the hub, after the scene has loaded, because that is the
        // one the panel's taps change.
        return UiManager::_Instance->playerdata->AcctonArchive[0];
    }
    ::Archive& TapBuildAtRoomStep() {
        return TapBuildAtRoomStep([](int64_t) { return int64_t{0}; });
    }

    // The first room step the build button does not buy at once.
    static ::MapProp RoomStep() {
        // A row with NpcId 0 has no picture, and opening the panel on one closes it again, so such
        // rows are passed over.
        for (const ::MapProp& row : Tables().mapprop)
            if (row.Id != 1 && row.Type == PrayPanelCtrl::kRoom && row.NpcId != 0) return row;
        // ADD_FAILURE does not leave the function, so a default row follows it to give the caller
        // something to return.
        ADD_FAILURE() << "the build chain has no room step after the first";
        return {};
    }

    // Products and tools named by distinct texts, and recipes making product k + 1 of row k.
    static void StockStationTables(DataManager& dm) {
        std::vector<int> named;
        for (int i = 0; i < int(dm.language.size()) && named.size() < 10; ++i)
            if (!dm.language[i].StrShow.empty()) named.push_back(i);
        // ASSERT_EQ needs a function returning void, and on failure it ends this helper only, not
        // the calling test.
        ASSERT_EQ(named.size(), 10u);
        dm.prop.assign(10, ::Prop{});
        dm.tool.assign(10, ::Tool{});
        dm.makegroup.assign(10, ::MakeGroup{});
        for (int k = 0; k < 10; ++k) {
            dm.prop[k].NameTX = named[k];
            dm.prop[k].IconId = k % 3;
            // Tools take the names in reverse, so tool k and product k never share a text: k = 2
            // gives named[7] and named[2]. A list still showing products would not pass for the
            // tools.
            dm.tool[k].NameTX = named[9 - k];
            dm.tool[k].IconId = 2;
            // The product is one row away from its recipe, so a list that used the recipe's own
            // index would fail. The remainder keeps recipe 9 inside the table by giving it product
            // 0.
            dm.makegroup[k].OutP = (k + 1) % 10;
        }
    }

    // `m` is a position in mapprop, not a row Id, and `n` is the kind of step. This goes past the
    // HUD's button, so it can open steps that are not next in the build chain.
    void Open(int m, int n) {
        UiManager::_Instance->InitPrayPanel();
        Ctrl().Refresh(m, n);
    }

    PrayPanelCtrl& Ctrl() { return *UiManager::_Instance->PrayPanelManager->PrayPanelctrl; }
    PrayPanelView& View() { return *UiManager::_Instance->PrayPanelManager->PrayPanelview; }
    bool PanelOpen() { return UiManager::_Instance->PrayPanel->activeSelf(); }
    eng::DesktopAdClient& Ads() { return engine->Service<eng::DesktopAdClient>(); }

    // The rows under the list that are not on their way out.
    std::vector<std::string> RowTexts() {
        std::vector<std::string> out;
        // Rows marked for destruction can still be among the children. The stations test reopens
        // the panel without running a frame, so the old rows would otherwise be listed with the
        // new ones.
        for (const auto& row : View().PF->children())
            if (!row->destroyPending())
                out.push_back(row->Find("Text")->GetComponent<eng::Text>()->text);
        return out;
    }

    // Returns the runner's result, which is 0 for a script that passed. A script that does not
    // parse fails the test here and an empty one is played in its place, so the missing value is
    // never read.
    int Play(const std::string& script) {
        std::string error;
        auto commands = ParsePlayScript(script, &error);
        EXPECT_TRUE(commands) << error;
        HeadlessRunner runner(*engine, log);
        return runner.Play(commands.value_or(std::vector<PlayCommand>{}));
    }

    static const eng::AnalyticsRecorder& Analytics() { return eng::AnalyticsRecorder::Shared(); }

    ::MapProp room;
    // Collects the output of every script a test plays, to be printed when an expectation on Play
    // fails.
    std::ostringstream log;
};

TEST_F(RewardedVideo, TheBuildButtonOpensTheRoomStepWithItsPictureAndTheStationsListFourRows) {
    const ::Archive& record = TapBuildAtRoomStep();
    ASSERT_TRUE(UiManager::_Instance->PrayPanel);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(record.NBuId, room.Id) << "nothing is bought by opening the panel";
    EXPECT_EQ(View().BoT->text, std::to_string(room.Bo));
    EXPECT_EQ(View().Name->text, Tools::StrAt(room.Name));
    // A room step shows its picture in Gods and hides Icon and the list; the stations below show
    // the reverse.
    EXPECT_TRUE(View().Gods->gameObject()->activeSelf());
    EXPECT_EQ(View().Gods->sprite, Tools::ToIcon(room.NpcId));
    EXPECT_FALSE(View().Icon->gameObject()->activeSelf());
    EXPECT_FALSE(View().ItemList()->activeSelf());
    EXPECT_TRUE(RowTexts().empty());

    DataManager& dm = Tables();
    StockStationTables(dm);
    ::MapProp station = room;
    // The copy keeps the room's non-zero NpcId, so the panel stays open. bookId is the first row
    // listed: 4 lists recipes 4 to 7, which make products 5 to 8.
    station.bookId = 4;
    // Growing the table may move its rows, which is harmless here because `room` and `station` are
    // copies.
    dm.mapprop.push_back(station);
    const int at = int(dm.mapprop.size()) - 1;
    Open(at, PrayPanelCtrl::kProduction);  // recipes 4..7
    std::vector<std::string> products;
    for (int k = 4; k < 8; ++k)
        products.push_back(Tools::StrAt(dm.prop.at(dm.makegroup.at(k).OutP).NameTX));
    EXPECT_EQ(RowTexts(), products);
    EXPECT_FALSE(View().Gods->gameObject()->activeSelf());
    EXPECT_TRUE(View().Icon->gameObject()->activeSelf());
    EXPECT_TRUE(View().ItemList()->activeSelf());

    // The same field now indexes the tool table, because the kind passed to Open chooses which
    // table is listed.
    dm.mapprop[at].bookId = 2;
    Open(at, PrayPanelCtrl::kToolStation);  // tools 2..5 replace the recipes
    std::vector<std::string> tools;
    for (int k = 2; k < 6; ++k) tools.push_back(Tools::StrAt(dm.tool.at(k).NameTX));
    EXPECT_EQ(RowTexts(), tools);

    dm.mapprop[at].NpcId = 0;  // a step without a picture closes the panel
    Open(at, PrayPanelCtrl::kToolStation);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Ctrl().Bo, 0);
    EXPECT_TRUE(RowTexts().empty());
}

TEST_F(RewardedVideo, PayingNeedsThePriceAndBuysTheStep) {
    ::Archive& record = TapBuildAtRoomStep([](int64_t price) { return price - 1; });
    ASSERT_EQ(Play("tap Canvas/PrayPanel/Bg/BoBtn\n"), 0) << log.str();
    EXPECT_EQ(record.NBuId, room.Id);
    EXPECT_TRUE(PanelOpen()) << "too few coins keeps the panel open";
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(PrayPanelCtrl::kTooFewCoinsText)));

    // `record` refers to the record in play, so the next tap sees the new purse without reloading
    // the scene.
    record.Bo = room.Bo;
    ASSERT_EQ(Play("tap Canvas/PrayPanel/Bg/BoBtn\n"), 0) << log.str();
    EXPECT_EQ(record.NBuId, room.Id + 1);
    // The purse held exactly the price, so 0 shows that it was taken once.
    EXPECT_EQ(record.Bo, 0);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Ctrl().Bo, 0);
    // Charge reports belong to rewarded videos; a step bought with coins sends no request.
    EXPECT_EQ(Analytics().Count("chargeRequest"), 0);
}

TEST_F(RewardedVideo, AClosedVideoGrantsTheFreeStepAndReportsTheOrder) {
    ::Archive& record = TapBuildAtRoomStep([](int64_t price) { return price; });
    UiManager& hub = *UiManager::_Instance;
    ASSERT_EQ(Play("tap Canvas/PrayPanel/Bg/AdBtn\n"), 0) << log.str();
    EXPECT_FALSE(PanelOpen()) << "the panel closes as the video starts";
    ASSERT_TRUE(Ads().IsShowing());
    // The pending kind is set when the offer is made and read when the video closes, so it must
    // outlast the playing.
    EXPECT_EQ(hub.dreamType, AdRewardKind::BuildStep);
    EXPECT_EQ(record.NBuId, room.Id);

    const std::string device = engine->device().DeviceId();
    // Copied because the hub's order id is cleared once the reward is paid, while the success
    // report is looked up by it afterwards.
    const std::string order = hub.OdID;
    EXPECT_TRUE(
        std::regex_match(order, std::regex(device + "_2024-03-01T12:00:[0-9.]+.*_[0-9]{1,2}")))
        << order;
    // The pattern alone would let 99 through, so the upper bound is checked here. The search runs
    // from the end because the parts before the number may hold underscores too.
    EXPECT_LT(std::stoi(order.substr(order.rfind('_') + 1)), 99);
    ASSERT_EQ(Analytics().Count("chargeRequest"), 1);
    // The count asserted above guarantees at least one event, so back() has something to return.
    const eng::AnalyticsEvent& request = Analytics().events().back();
    EXPECT_EQ(request.event, "chargeRequest");
    EXPECT_EQ(request.id, order);
    EXPECT_EQ(request.item, "Buid");
    EXPECT_EQ(request.currency, "Buid");
    EXPECT_EQ(request.payment, "Buid");
    EXPECT_EQ(request.amount, 1.0);
    EXPECT_EQ(request.virtualAmount, 1.0);

    // The close button comes after the countdown; nothing is paid before the video closes.
    ASSERT_EQ(Play("wait 2\nexpect VideoCanvas/VideoPanel/Bg/CloseBtn active false\n"
                   "expect VideoCanvas/VideoPanel/Bg/Count text 3\nwait 3.1\n"
                   "tap VideoCanvas/VideoPanel/Bg/CloseBtn\nframes 1\n"),
              0)
        << log.str();
    EXPECT_EQ(record.NBuId, room.Id + 1) << "the free step";
    EXPECT_EQ(record.Bo, room.Bo) << "without paying";
    EXPECT_EQ(Analytics().Count("chargeSuccess", order), 1);
    // The build step's charge is reported done before the free step reports its missions.
    std::vector<std::string> after;
    for (const eng::AnalyticsEvent& e : Analytics().events())
        if (e.event != "chargeRequest") after.push_back(e.event);
    EXPECT_EQ(after,
              (std::vector<std::string>{"chargeSuccess", "missionCompleted", "missionBegin"}));
    EXPECT_EQ(hub.dreamType, AdRewardKind::None);
    EXPECT_TRUE(hub.OdID.empty());
    EXPECT_TRUE(Ads().HasVideo()) << "the next video is requested at once";
    EXPECT_EQ(Ads().status(), "rewardVideoAd close");
    EXPECT_TRUE(eng::Log::Contains("rewardVideoAd close, on the main thread: yes"));
    EXPECT_TRUE(eng::Log::Contains("OdID: "));
    // The order id begins with the device id, so logging it whole would fail this check.
    EXPECT_FALSE(eng::Log::Contains(device)) << "the install's id stays out of the debug log";
}

TEST_F(RewardedVideo, AnOfferWithoutAVideoStaysPendingUntilTheNextClosedVideo) {
    ::Archive& record = TapBuildAtRoomStep();
    UiManager& hub = *UiManager::_Instance;
    Tools::ConnectRewardedVideos();
    // Dropping the loaded video and turning loading off leaves the tap with nothing to show.
    Ads().Dispose();
    Ads().SetLoadsVideos(false);
    ASSERT_EQ(Play("tap Canvas/PrayPanel/Bg/AdBtn\nwait 6\n"), 0) << log.str();
    EXPECT_FALSE(Ads().IsShowing());
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Ads().status(), eng::DesktopAdClient::kLoadFirst);
    // The kind and the order id stay on the hub, which is what lets a later video pay this offer.
    EXPECT_EQ(hub.dreamType, AdRewardKind::BuildStep);
    EXPECT_EQ(Analytics().Count("chargeRequest", hub.OdID), 1) << "reported all the same";
    EXPECT_EQ(record.NBuId, room.Id);
    const std::string order = hub.OdID;

    Ads().SetLoadsVideos(true);
    Ads().RequestVideo();
    // The video is shown directly, without a new offer, so the reward can come only from the kind
    // still pending.
    Ads().ShowVideo();
    // The countdown lasts five seconds, as the test above reads 3 on it after 2 seconds, so 5.1 is
    // just enough for the close button to appear.
    ASSERT_EQ(Play("wait 5.1\ntap VideoCanvas/VideoPanel/Bg/CloseBtn\nframes 1\n"), 0) << log.str();
    EXPECT_EQ(record.NBuId, room.Id + 1);
    EXPECT_EQ(Analytics().Count("chargeSuccess", order), 1);
    EXPECT_EQ(hub.dreamType, AdRewardKind::None);
}

TEST_F(RewardedVideo, TheDevelopmentEnvironmentGrantsAtOnceWithoutVideoOrReports) {
    // Chosen before the scene is loaded, so the whole visit to "Main" runs in that environment.
    UseDevEnvironment();
    const ::Archive& record = TapBuildAtRoomStep();
    ASSERT_EQ(Play("tap Canvas/PrayPanel/Bg/AdBtn\n"), 0) << log.str();
    // The purse is empty here, so the step can only have been granted free.
    EXPECT_EQ(record.NBuId, room.Id + 1);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(Ads().IsShowing());
    EXPECT_EQ(UiManager::_Instance->dreamType, AdRewardKind::None);
    EXPECT_TRUE(UiManager::_Instance->OdID.empty());
    EXPECT_EQ(Analytics().Count("chargeRequest"), 0);
    EXPECT_EQ(Analytics().Count("chargeSuccess"), 0);
}

TEST_F(RewardedVideo, MaxEnergyRisesByTenUpTo9999AndFillsTheEnergy) {
    ::Archive& record = TapBuildAtRoomStep();
    UiManager& hub = *UiManager::_Instance;
    // Each pair is the maximum before and after: 200 + 10 gives 210, 9995 + 10 would be 10005 and
    // stops at 9999, and a stored 12000 is brought down to 9999.
    const std::pair<int, int> cases[] = {{200, 210}, {9995, 9999}, {9999, 9999}, {12000, 9999}};
    for (auto [before, after] : cases) {
        record.MaxPlayerPower = before;
        // A low value shows that the energy is filled to the new maximum and not merely raised by
        // ten.
        record.PlayerPower = 3;
        hub.dreamType = AdRewardKind::MaxEnergy;
        // Set again in each round because the dispatch clears both the kind and the order id.
        hub.OdID = "order";
        Tools::AdRewardDispatch();
        EXPECT_EQ(record.MaxPlayerPower, after) << before;
        EXPECT_EQ(record.PlayerPower, after) << before;
        EXPECT_EQ(hub.MainPanelManager->MainPanelview->EpMax->text, std::to_string(after));
        EXPECT_EQ(hub.dreamType, AdRewardKind::None);
        EXPECT_TRUE(hub.OdID.empty());
    }
    // All four rounds use the same order id, and the rounds at the cap are reported like the
    // others.
    EXPECT_EQ(Analytics().Count("chargeSuccess", "order"), 4);
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrAt(342)));
}

TEST_F(RewardedVideo, NothingPendingPaysNothingButTheNextVideoIsStillAskedFor) {
    const ::Archive& record = TapBuildAtRoomStep();
    UiManager& hub = *UiManager::_Instance;
    const int step = record.NBuId;
    // Neither value pays a reward, and both still go through the dispatch's request for the next
    // video.
    for (int kind : {0, 11}) {
        hub.dreamType = static_cast<AdRewardKind>(kind);
        // Without this a video loaded earlier would satisfy HasVideo, and the check would not show
        // that the dispatch asked for one.
        Ads().Dispose();
        Tools::AdRewardDispatch();
        EXPECT_TRUE(Ads().HasVideo()) << kind;
        EXPECT_EQ(record.NBuId, step);
    }
    EXPECT_EQ(Analytics().Count("chargeSuccess"), 0);
}

}  // namespace
