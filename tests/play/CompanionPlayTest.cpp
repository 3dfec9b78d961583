// The companion played headless from a saved home past the opening cutscene, as a player would:
// the HUD's trip button, a trip chosen and paid, the walk with its lines and its homecoming, the
// loot collected once and ten times for a video, a run ended during a trip and played on, and the
// tool collection dressing the companion.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/PlayedGame.h"
#include "guests/PedlarPanel/PedlarPanelManager.h"
#include "guests/PedlarPanel/PedlarPanelView.h"
#include "platform/input/PointerDriver.h"
#include "platform/ui/Text.h"
#include "play/SavedGameFiles.h"
#include "player/MrNpc.h"
#include "progression/SciencePanel/SciencePanelItem.h"
#include "progression/SciencePanel/SciencePanelManager.h"
#include "progression/SciencePanel/SciencePanelView.h"
#include "shell/DataManager.h"
#include "shell/UiManager.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = HOMESTEAD_TEST_DATA;
const std::string kPlays = HOMESTEAD_ASSETS_DIR "/play/";
const std::string kEnter =
    "include " + kPlays + "enter.play\ninclude " + kPlays + "past-opening.play\n";
const char* kBack = "Canvas/Ts/Bg/Text text Your companion is back with the loot!";
constexpr int kLeatherVest = 5;

UiManager& Hub() {
    return *UiManager::_Instance;
}
::Data& Slot() {
    return *Hub().playerdata;
}
int Pack(int item) {
    return Slot().AcctonProp.at(size_t(item)).Quantity;
}

std::vector<eng::Object*> Live(const eng::Object* parent) {
    std::vector<eng::Object*> rows;
    for (const auto& row : parent->children())
        if (!row->destroyPending()) rows.push_back(row.get());
    return rows;
}

::Data FileSlot(const PlayedGame& game) {
    auto text = AccountFile::ReadText(game.dir / "Accout.txt");
    auto accounts = AccountFile::Parse(text.text);
    EXPECT_TRUE(accounts);
    return accounts ? accounts->at(0).AcctonData.at(0) : ::Data{};
}

// The pack after the basket is collected `times` over (below the capacity of 500).
std::map<int, int> AfterCollecting(int times) {
    std::map<int, int> held;
    for (const ::MailData& find : Slot().maildata)
        held[find.Id] = std::min(Pack(find.Id) + find.state * times, 500);
    return held;
}

class CompanionPlay : public testing::Test {
protected:
    CompanionPlay() : game("companion", SavedGameFiles(kData + "/companion.save.json")) {}

    void Play(const std::string& script) { ASSERT_EQ(game.PlayText(script), 0) << game.out.str(); }
    // The first trip chosen on the HUD's trip panel and started.
    void SendOnTheFirstTrip() {
        Play(
            "tap Canvas/MainPanel/Bg/Pro\n"
            "expect Canvas/PedlarPanel active true\n"
            "expect Canvas/PedlarPanel/Bg/Mx active true\n"
            "tap Canvas/PedlarPanel/Bg/Mx/Content/PedlarItem\n"
            "tap Canvas/PedlarPanel/Bg/Mx/EpBt\n"
            "expect Canvas/PedlarPanel active false\n");
    }

    // Plays on until the companion is home with its loot (the toast may still show the last one).
    void UntilBack() {
        for (int i = 0; i < 120 && Hub().TuanOK != 2; ++i) Play("wait 0.5\n");
        ASSERT_EQ(Hub().TuanOK, 2) << game.out.str();
        Play(std::string("expect ") + kBack + "\n");
    }

    PlayedGame game;
};

}  // namespace

TEST_F(CompanionPlay, TripsPayTheirLootOnceOrTenTimesAndARunEndedOnATripFindsItWaiting) {
    ASSERT_TRUE(game.booted);
    Play(kEnter);
    Play("tap Canvas/MainPanel/Bg/Pro\nexpect Canvas/PedlarPanel active true\n");
    EXPECT_EQ(Live(Hub().PedlarPanelManager->PedlarPanelview->Content.get()).size(), 6u);
    Play("tap Canvas/PedlarPanel/Bg/ON\nexpect Canvas/PedlarPanel active false\n");

    // The first trip: five energy, a walk with its lines, the homecoming.
    const int price = Hub().PlayerRecord().PlayerPower;
    SendOnTheFirstTrip();
    EXPECT_EQ(Hub().PlayerRecord().PlayerPower, price - DataManager::_Instance->pedlar[0].APropId);
    Play("expect Canvas/MainPanel/Bg/PlayerBtn/EpNum text " +
         std::to_string(Hub().PlayerRecord().PlayerPower) + "\n");
    UntilBack();
    EXPECT_NE(game.out.str().find("bubble: What a lovely day for a walk!"), std::string::npos);
    EXPECT_NEAR(glm::distance(Hub().Mnpc->child(0)->position(), MrNpc::kHome), 0, 1e-3f);

    // Collected once.
    Play("tap Canvas/MainPanel/Bg/Pro\nexpect Canvas/PedlarPanel/Bg/Text active true\n");
    ASSERT_FALSE(Slot().maildata.empty());
    EXPECT_EQ(Live(Hub().PedlarPanelManager->PedlarPanelview->Maox.get()).size(),
              Slot().maildata.size());
    std::map<int, int> held = AfterCollecting(1);
    Play("tap Canvas/PedlarPanel/Bg/Text/LqBtn\nexpect Canvas/PedlarPanel active false\n");
    for (const auto& [item, count] : held) EXPECT_EQ(Pack(item), count) << item;
    EXPECT_TRUE(Slot().maildata.empty());

    // The second, ten times for a video.
    SendOnTheFirstTrip();
    UntilBack();
    Play(
        "tap Canvas/MainPanel/Bg/Pro\n"
        "tap Canvas/PedlarPanel/Bg/Text/ADBtn\n"
        "until VideoCanvas/VideoPanel/Bg/CloseBtn active true 10\n");
    held = AfterCollecting(10);
    Play("tap VideoCanvas/VideoPanel/Bg/CloseBtn\nuntil Canvas/PedlarPanel active false 2\n");
    for (const auto& [item, count] : held) EXPECT_EQ(Pack(item), count) << item;

    // The third ends with the run, after the view's save: the file keeps the trip and its loot.
    SendOnTheFirstTrip();
    Play("wait 7\n");
    const size_t found = Slot().maildata.size();
    Play("wait 5\n");  // the camera rig saves every 10 s
    const ::Data saved = FileSlot(game);
    ASSERT_FALSE(saved.maildata.empty());
    EXPECT_EQ(saved.AcctonArchive.at(0).Food, 1);
    EXPECT_GE(saved.maildata.size(), std::min<size_t>(found, 1));

    PlayedGame again("companion-again", SaveFilesIn(game.dir));
    ASSERT_TRUE(again.booted);
    ASSERT_EQ(again.PlayText(kEnter), 0) << again.out.str();
    ASSERT_EQ(Slot().maildata.size(), saved.maildata.size()) << "the loot so far waits";
    held = AfterCollecting(1);
    ASSERT_EQ(again.PlayText("tap Canvas/MainPanel/Bg/Pro\n"
                             "expect Canvas/PedlarPanel/Bg/Text active true\n"
                             "tap Canvas/PedlarPanel/Bg/Text/LqBtn\n"
                             "expect Canvas/PedlarPanel active false\n"),
              0)
        << again.out.str();
    for (const auto& [item, count] : held) EXPECT_EQ(Pack(item), count) << item;
}

TEST_F(CompanionPlay, TheCollectionListsEveryToolAndAClothingPickRebuildsTheCompanion) {
    ASSERT_TRUE(game.booted);
    Play(kEnter + "wait 2\n");
    ASSERT_TRUE(Hub().Pet) << "the companion's pet";
    Play("tap Canvas/MainPanel/Bg/Equ\nexpect Canvas/SciencePanel active true\n");
    const std::vector<eng::Object*> rows =
        Live(Hub().SciencePanelManager->SciencePanelview->ShowA.get());
    ASSERT_EQ(rows.size(), DataManager::_Instance->tool.size());
    Play("expect Canvas/SciencePanel/Bg/ZL text " + std::to_string(Hub().PlayerRecord().Attack) +
         "\n");
    eng::Object* model = Hub().Mnpc->child(0);
    ASSERT_TRUE(eng::PointerDriver::TapObject(game.engine, rows[kLeatherVest]));
    Play("frames 1\nexpect Canvas/SciencePanel active false\n");
    EXPECT_EQ(Hub().PlayerRecord().Clothing, kLeatherVest);
    EXPECT_NE(Hub().Mnpc->child(0), model) << "rebuilt";
    EXPECT_FALSE(Hub().Pet);
    Play("wait 1.1\n");
    EXPECT_TRUE(Hub().Pet) << "its pet is back a second later";
}
