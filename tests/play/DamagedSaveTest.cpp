// Starts from a damaged, odd or missing save, played headless as a player meets them: what the
// screen shows after the whole start-up and what the save file holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "common/PlayedGame.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "shell/UiManager.h"
#include "shell/UpdatePanel/UpdatePanelManager.h"
#include "shell/UpdatePanel/UpdatePanelView.h"
#include "shell/save/AccountFile.h"

namespace {

// From the opening to the home: the enter screen's button and the load; a new game's cutscene
// plays on with the HUD hidden (the toasts show over it).
constexpr const char* kEnterTheGame = R"(
wait 3.2
tap Canvas/UpdatePanel/Bg/EnterBtn
frames 60
)";
// The same, waiting out a new game's cutscene until the HUD is back.
const std::string kEnterPastTheOpening =
    std::string(kEnterTheGame) + "until Player active false 30\n";

const std::string kSetAsideNewGame =
    "Your save file could not be read. It was set aside and a new game was started.";
const std::string kSetAsideBackup =
    "Your save file could not be read. It was set aside and your last backup was loaded.";
const std::string kBuildHint = "Tap Build to restore your home, then tap what you built to use it";
const std::string kWelcomeBack = "Welcome home!";

// The save file of a game played once into the home: a used first slot in "Main".
const std::string& PlayedSave() {
    static const std::string text = [] {
        PlayedGame game("played-save");
        game.PlayText(std::string(kEnterTheGame) + "wait 1\n");
        return AccountFile::ReadText(game.dir / "Accout.txt").text;
    }();
    return text;
}

// PlayedSave with `change` made to its accounts.
std::string SaveWith(const std::function<void(std::vector<AcctonModel>&)>& change) {
    auto accounts = AccountFile::Parse(PlayedSave());
    EXPECT_TRUE(accounts && !accounts->empty());
    if (!accounts) return {};
    change(*accounts);
    return AccountFile::ToText(*accounts).value_or("");
}

::Archive& RecordOf(std::vector<AcctonModel>& accounts) {
    return accounts.at(0).AcctonData.at(0).AcctonArchive.at(0);
}

std::vector<AcctonModel> FileAccounts(const std::filesystem::path& dir) {
    auto text = AccountFile::ReadText(dir / "Accout.txt");
    EXPECT_TRUE(text.readable);
    return AccountFile::Parse(text.text).value_or(std::vector<AcctonModel>{});
}

std::string Expect(const std::string& path, const std::string& text) {
    return "expect " + path + " text " + text + "\n";
}

}  // namespace

// A notice about the save file arises before there is a toast; it is shown once the home is up,
// stays its whole time, and the home's own start toast follows it.
TEST(DamagedSave, TheSetAsideNoticeStaysItsTimeAndTheHudToastFollows) {
    struct Case {
        const char* what;
        PlayedGame::Files files;
        std::string notice;
        std::string hudToast;
    };
    const Case cases[] = {
        {"unreadable, no backup", {{"Accout.txt", "garbage"}}, kSetAsideNewGame, kBuildHint},
        {"unreadable, good backup",
         {{"Accout.txt", "[{\"Account\":"}, {"Accout.txt.bak", PlayedSave()}},
         kSetAsideBackup,
         kBuildHint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayedGame game("damaged-notice", c.files);
        ASSERT_TRUE(game.booted);
        const std::string script = std::string(kEnterTheGame) + "expect Canvas/Ts active true\n" +
                                   Expect("Canvas/Ts/Bg/Text", c.notice) + "wait 1.2\n" +
                                   Expect("Canvas/Ts/Bg/Text", c.notice) + "wait 0.5\n" +
                                   "expect Canvas/Ts active true\n" +
                                   Expect("Canvas/Ts/Bg/Text", c.hudToast);
        EXPECT_EQ(game.PlayText(script), 0) << game.out.str();
        EXPECT_EQ(FileAccounts(game.dir).at(0).AcctonData.at(0).Type, 1);
    }
}

// No main file is a first start, whatever backup lies beside it: nothing is said, the backup is
// not read, and the new game is what the file holds.
TEST(DamagedSave, MissingMainFileWithABackupIsAFirstStart) {
    const std::string stale = SaveWith([](auto& accounts) { RecordOf(accounts).Bo = 777777; });
    PlayedGame game("missing-main", {{"Accout.txt.bak", stale}});
    ASSERT_TRUE(game.booted);
    const std::string script = std::string(kEnterTheGame) + "wait 0.3\n" +
                               Expect("Canvas/Ts/Bg/Text", kBuildHint) +
                               Expect("Canvas/MainPanel/Bg/Gbg/Bg/Bo", "60");
    EXPECT_EQ(game.PlayText(script), 0) << game.out.str();
    EXPECT_EQ(game.out.str().find("could not be read"), std::string::npos) << game.out.str();
    auto accounts = FileAccounts(game.dir);
    ASSERT_FALSE(accounts.empty());
    EXPECT_EQ(RecordOf(accounts).Bo, 60);
}

// Values of the save that play divides, multiplies or counts from are played within bounds, and
// the file keeps the bounded values: guests that walk, a balance no guest drains.
TEST(DamagedSave, OutOfRangeRecordValuesArePlayedWithinBounds) {
    const std::string save = SaveWith([](auto& accounts) {
        ::Archive& record = RecordOf(accounts);
        record.Sxd = 0;
        record.Mbo = -50;
        record.NBuId = std::numeric_limits<int>::min();
        record.RoomId = std::numeric_limits<int>::min();
        accounts.at(0).AcctonData.at(0).AcctonTree.assign(3, ::AcctonTree{0, 2000000000});
    });
    PlayedGame game("record-bounds", {{"Accout.txt", save}});
    ASSERT_TRUE(game.booted);
    const std::string script = kEnterPastTheOpening + "wait 60\n" +
                               "expect Canvas/MainPanel active true\n" +
                               Expect("Canvas/MainPanel/Bg/Gbg/Bg/Bo", "60");
    EXPECT_EQ(game.PlayText(script), 0) << game.out.str();
    auto accounts = FileAccounts(game.dir);
    ASSERT_FALSE(accounts.empty());
    const ::Archive& saved = RecordOf(accounts);
    EXPECT_FLOAT_EQ(saved.Sxd, 0.25f);
    EXPECT_EQ(saved.Mbo, 0);
    EXPECT_EQ(saved.NBuId, 1);
    EXPECT_EQ(saved.RoomId, 0);
    for (const ::AcctonTree& tip : accounts[0].AcctonData[0].AcctonTree) EXPECT_EQ(tip.state, 1000);
}

// A rebuild record naming a world object outside its table is passed over with a debug line; the
// rest of the home is restored, the HUD opens and the entry is saved.
TEST(DamagedSave, ARebuildRecordOutsideItsTablesIsSkipped) {
    for (int npc : {50000, -1}) {
        SCOPED_TRACE(npc);
        const std::string save = SaveWith([npc](auto& accounts) {
            auto& completed = accounts.at(0).AcctonData.at(0).completed;
            ASSERT_GE(completed.size(), 2u);
            completed[1].Npcid = npc;
            RecordOf(accounts).Bo = 1234;
        });
        PlayedGame game("restore-outside", {{"Accout.txt", save}});
        ASSERT_TRUE(game.booted);
        const std::string script =
            kEnterPastTheOpening + "wait 0.5\n" + "expect Canvas/MainPanel active true\n" +
            Expect("Canvas/MainPanel/Bg/Gbg/Bg/Bo", "1234") + "expect Brt/0 active true\n";
        EXPECT_EQ(game.PlayText(script), 0) << game.out.str();
        EXPECT_TRUE(eng::Log::Contains("rebuild record 1 ")) << "the skipped slot is named";
        auto accounts = FileAccounts(game.dir);
        ASSERT_FALSE(accounts.empty());
        EXPECT_EQ(accounts[0].AcctonData[0].completed.at(1).Npcid, npc) << "the record is kept";
    }
}

// A slot whose scene cannot be opened (not a scene, or a scene whose file does not read): the
// loading panel goes, the enter screen shows again and says so, and its next tap enters the home
// with the slot as it was.
TEST(DamagedSave, ASlotWhoseSceneCannotOpenIsEnteredInTheHome) {
    const std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("homestead-assets-" + std::to_string(::getpid()));
    std::filesystem::remove_all(assets);
    std::filesystem::copy(HOMESTEAD_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "Scenes/scenes.json") << R"(["Initiate", "Register", "Main", "Cove"])";
    std::ofstream(assets / "Scenes/Cove.json") << "{\"roots\": [";
    const std::string cannotOpen = "This map cannot be opened\nTap to start";
    for (const char* scene : {"Nowhere", "", "Cove"}) {
        SCOPED_TRACE(std::string("scene '") + scene + "'");
        const std::string save = SaveWith([scene](auto& accounts) {
            RecordOf(accounts).PlayerSence = scene;
            RecordOf(accounts).Bo = 2345;
        });
        PlayedGame game("scene-cannot-open", {{"Accout.txt", save}}, assets);
        ASSERT_TRUE(game.booted);
        EXPECT_EQ(game.PlayText("wait 3.2\ntap Canvas/UpdatePanel/Bg/EnterBtn\nframes 5\n"
                                "expect Canvas/UpdatePanel active true\n"
                                "expect Canvas/LoadPanel active false\n"),
                  0)
            << game.out.str();
        const UiManager& hub = *UiManager::_Instance;
        ASSERT_TRUE(hub.UpdatePanelManager && hub.UpdatePanelManager->UpdatePanelview);
        EXPECT_EQ(hub.UpdatePanelManager->UpdatePanelview->QDText->text, cannotOpen);
        const std::string script = "frames 60\nexpect Canvas/UpdatePanel active true\n" +
                                   kEnterPastTheOpening +
                                   "wait 0.3\nexpect Canvas/MainPanel active true\n" +
                                   Expect("Canvas/MainPanel/Bg/Gbg/Bg/Bo", "2345");
        EXPECT_EQ(game.PlayText(script), 0) << game.out.str();
        auto accounts = FileAccounts(game.dir);
        ASSERT_FALSE(accounts.empty());
        EXPECT_EQ(RecordOf(accounts).PlayerSence, "Main");
        EXPECT_EQ(RecordOf(accounts).Bo, 2345);
    }
    std::filesystem::remove_all(assets);
}
