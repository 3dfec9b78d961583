// Starts from a damaged, odd or missing save, played headless as a player meets them: what the
// screen shows after the whole start-up and what the save file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/PlayedGame.h"
#include "shell/save/AccountFile.h"

namespace {

// From the opening to the home: the enter screen's button, then the load.
constexpr const char* kEnterTheGame = R"(
wait 3.2
tap Canvas/UpdatePanel/Bg/EnterBtn
frames 60
)";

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
