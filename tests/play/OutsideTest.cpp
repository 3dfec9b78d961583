// The game program run from outside, as a player starts it: bad command lines, a second copy on
// the same data folder, damaged and unreadable saves, a folder that cannot be written and a
// file-size limit. Each run is bounded by `timeout`, so a start-up that hangs fails the test.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/device/DataDirLock.h"
#include "platform/device/Files.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGame = fs::path(HOMESTEAD_BINARY_DIR) / "src/app/homestead";
const fs::path kScripts = HOMESTEAD_TEST_DATA;

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// A scratch folder for one test with the game's data folder "data" inside it.
class Outside : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "homestead-outside-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        ::chmod(root.c_str(), 0755);
        data = root / "data";
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }

    // Runs the game with `arguments`; its exit status (-1 when it did not end by itself). What
    // it printed is in `output`. `prefix` goes before the command (a umask, a ulimit, a user).
    int Run(const std::string& arguments, const std::string& prefix = "") {
        const fs::path log = root / "output.txt";
        const std::string command =
            "cd " + Quoted(root) + " && export ASAN_OPTIONS=detect_leaks=0 && " + prefix +
            " timeout -k 5 120 " + Quoted(kGame) + " " + arguments + " > " + Quoted(log) + " 2>&1";
        const int status = std::system(("sh -c " + ShellQuoted(command)).c_str());
        output = eng::ReadWholeFile(log).value_or("");
        if (!WIFEXITED(status)) return -1;
        const int code = WEXITSTATUS(status);
        return code == 124 || code == 137 ? -1 : code;
    }

    // Plays `script` headless on the data folder.
    int Play(const std::string& script, const std::string& prefix = "") {
        return Run("--headless --data-dir " + Quoted(data) + " --play " + Quoted(kScripts / script),
                   prefix);
    }

    fs::path Save() const { return data / "Accout.txt"; }

    // The accounts of a file, or none.
    static std::optional<std::vector<AcctonModel>> AccountsIn(const fs::path& file) {
        return AccountFile::Parse(AccountFile::ReadText(file).text);
    }
    static long long CoinsIn(const std::vector<AcctonModel>& accounts) {
        return accounts.at(0).AcctonData.at(0).AcctonArchive.at(0).Bo;
    }

    // A game played into its home once, then saved twice with these coins: the newest backup
    // holds `backupCoins`, the file itself `fileCoins`.
    void PrepareSave(long long backupCoins, long long fileCoins) {
        ASSERT_EQ(Play("enter.play"), 0) << output;
        auto accounts = AccountsIn(Save());
        ASSERT_TRUE(accounts.has_value());
        for (long long coins : {backupCoins, fileCoins}) {
            accounts->at(0).AcctonData.at(0).AcctonArchive.at(0).Bo = coins;
            ASSERT_TRUE(AccountFile::UpdateAccount(*accounts, accounts->at(0), data));
        }
    }

    // Every name in the data folder with its bytes (what a run must leave as it found it).
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(data))
            files[entry.path().filename()] = eng::ReadWholeFile(entry.path()).value_or("?");
        return files;
    }

    static std::string ShellQuoted(const std::string& text) {
        std::string quoted = "'";
        for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }

    fs::path root, data;
    std::string output;
};

TEST_F(Outside, BadCommandLinesAreRefusedWithAMessage) {
    ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0600), 0);
    struct Case {
        std::string arguments;
        const char* message;
    };
    const Case cases[] = {
        {"--seed nan", "--seed needs a whole number from 1 to 4294967295"},
        {"--seed 1.5", "--seed needs a whole number from 1 to 4294967295"},
        {"--seed 0", "--seed needs a whole number from 1 to 4294967295"},
        {"--seed 4294967296", "--seed needs a whole number from 1 to 4294967295"},
        {"--seconds inf", "--seconds needs a number of seconds from 0 to 1000000"},
        {"--seconds nan", "--seconds needs a number of seconds from 0 to 1000000"},
        {"--seconds 1e10", "--seconds needs a number of seconds from 0 to 1000000"},
        {"--seconds -1", "--seconds needs a number of seconds from 0 to 1000000"},
        {"--data-dir ''", "--data-dir needs a directory"},
        {"--assets ''", "--assets needs a directory"},
        {"--play ''", "--play needs a file"},
        {"--data-dir data --play .", "cannot read the play file .: it is a directory"},
        {"--data-dir data --play fifo", "cannot read the play file fifo: it is a pipe"},
        {"--data-dir data --play missing", "cannot read the play file missing: No such file"},
        {"--frobnicate", "unknown argument '--frobnicate'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(Run("--headless " + c.arguments), 2) << output;
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
    }
}

TEST_F(Outside, ASecondGameOnTheSameFolderSaysSoAndLeavesItAsItWas) {
    PrepareSave(100, 200);
    eng::DataDirLock first;
    ASSERT_EQ(first.Take(data, nullptr), eng::DataDirLock::Outcome::Taken);
    const auto before = Snapshot();
    EXPECT_EQ(Play("enter.play"), 4) << output;
    EXPECT_NE(output.find("the data folder " + data.string() + " is in use by another game"),
              std::string::npos)
        << output;
    EXPECT_EQ(Snapshot(), before);
}

// Under umask 0 every file the game writes is still the player's alone, in a folder of their own;
// a link planted as the debug log is not followed.
TEST_F(Outside, TheGamesFilesArePrivate) {
    std::ofstream(root / "elsewhere") << "keep";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "with a link planted as the debug log");
        ASSERT_EQ(Play("enter.play", "umask 0;"), 0) << output;
        EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
        for (const auto& entry : fs::directory_iterator(data)) {
            SCOPED_TRACE(entry.path().filename().string());
            if (entry.is_symlink()) continue;  // the planted link, left as it is
            EXPECT_EQ(fs::symlink_status(entry.path()).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write);
        }
        EXPECT_TRUE(fs::exists(data / "Accout.txt.sum"));
        fs::remove(data / "debug.log");
        fs::create_symlink(root / "elsewhere", data / "debug.log");
    }
    EXPECT_EQ(eng::ReadWholeFile(root / "elsewhere"), "keep");
}

// One changed letter in a member name is still valid JSON; the digest beside the file tells it
// from the file written, so the newest backup is played and the player is told.
TEST_F(Outside, AFlippedMemberNamePlaysTheBackupAndTellsThePlayer) {
    PrepareSave(4321, 5555);
    std::string bytes = eng::ReadWholeFile(Save()).value();
    const size_t at = bytes.find("\"NBuId\"");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 5] ^= 0x01;
    std::ofstream(Save(), std::ios::binary | std::ios::trunc) << bytes;

    ASSERT_EQ(Play("enter-with-4321.play"), 0) << output;
    EXPECT_NE(output.find("toast: Your save file could not be read. It was set aside and your "
                          "last backup was loaded."),
              std::string::npos)
        << output;
    const auto now = AccountsIn(Save());
    ASSERT_TRUE(now.has_value());
    EXPECT_GE(CoinsIn(*now), 4321);
    bool setAside = false;
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().starts_with("Accout.txt.corrupt-"))
            setAside = eng::ReadWholeFile(entry.path()) == bytes;
    EXPECT_TRUE(setAside);
}

// What stands at the save's place and cannot be read is left as it is all through the run; the
// backup is played, and the player is told why nothing is saved.
TEST_F(Outside, ASaveThatCannotBeReadIsKeptAndTheBackupPlayed) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& save);
        const char* reason;
        bool asAnotherUser;
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& save) { fs::create_directory(save); },
         "(it is a directory)", false},
        {"a FIFO", [](const fs::path& save) { ::mkfifo(save.c_str(), 0600); }, "(it is a pipe)",
         false},
        {"another account's file", [](const fs::path& save) { std::ofstream(save) << "[]"; },
         "(Permission denied)", true},
    };
    const bool canDropRoot = ::geteuid() == 0 && std::system("command -v setpriv > /dev/null") == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asAnotherUser && !canDropRoot && ::geteuid() == 0) continue;
        fs::remove_all(data);
        PrepareSave(4321, 5555);
        fs::remove(Save());
        fs::remove(data / "Accout.txt.sum");
        c.make(Save());
        std::string prefix;
        if (c.asAnotherUser) {
            // The folder and the backup are the player's; the save belongs to someone else.
            for (const auto& entry : fs::directory_iterator(data))
                ::chmod(entry.path().c_str(), 0666);
            ::chmod(data.c_str(), 0777);
            ::chmod(Save().c_str(), 0600);
            if (::geteuid() == 0)
                prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups";
            else
                ::chmod(Save().c_str(), 0);
        }
        const auto kind = fs::symlink_status(Save()).type();
        ASSERT_EQ(Play("enter-with-4321.play", prefix), 0) << output;
        EXPECT_NE(output.find("toast: Your save file cannot be opened " + std::string(c.reason) +
                              ". It is left as it is and nothing is saved until the game is "
                              "started again; your last backup was loaded."),
                  std::string::npos)
            << output;
        EXPECT_EQ(output.find("Your game could not be saved"), std::string::npos) << output;
        EXPECT_EQ(fs::symlink_status(Save()).type(), kind);
        EXPECT_EQ(CoinsIn(AccountsIn(AccountFile::BackupOf(Save(), 1)).value()), 4321);
    }
}

// Saves that cannot be written from the first one on: a file-size limit (which used to end the
// game with a signal) and a data folder that is a file. The player is told once and plays on.
TEST_F(Outside, ASaveThatCannotBeWrittenIsToldAndPlayGoesOn) {
    struct Case {
        const char* name;
        const char* prefix;
        bool folderIsAFile;
        const char* reason;
    };
    const Case cases[] = {
        {"a file-size limit", "ulimit -f 4;", false, "(File too large)"},
        {"--data-dir naming a file", "", true, "(Not a directory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        if (c.folderIsAFile) std::ofstream(data) << "a file";
        ASSERT_EQ(Play("enter.play", c.prefix), 0) << output;
        const std::string told = "toast: Your game could not be saved " + std::string(c.reason) +
                                 ". Play goes on, and the game keeps trying to save.";
        EXPECT_NE(output.find(told), std::string::npos) << output;
        EXPECT_EQ(output.find(told), output.rfind(told)) << "told once: " << output;
        if (c.folderIsAFile)
            EXPECT_EQ(eng::ReadWholeFile(data), "a file");
        else
            EXPECT_FALSE(fs::exists(Save()));
    }
}

// A folder the game may not write: the save it finds is played, every save fails, the player is
// told once, and the file stays as it was.
TEST_F(Outside, AReadOnlyFolderPlaysTheSaveAndSaysItCannotSave) {
    if (::geteuid() == 0 && std::system("command -v setpriv > /dev/null") != 0)
        GTEST_SKIP() << "root writes everywhere and setpriv is missing";
    PrepareSave(4000, 4321);
    for (const auto& entry : fs::directory_iterator(data)) ::chmod(entry.path().c_str(), 0644);
    ::chmod(data.c_str(), 0555);
    const auto before = Snapshot();
    const std::string prefix =
        ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    ASSERT_EQ(Play("enter-with-4321.play", prefix), 0) << output;
    EXPECT_NE(output.find("toast: Your game could not be saved (Permission denied)"),
              std::string::npos)
        << output;
    EXPECT_EQ(Snapshot(), before);
}

// The coins a run printed last for the HUD's balance ("print: ... text '1234'"), or -1.
long long PrintedCoins(const std::string& output) {
    const std::string mark = "print: Canvas/MainPanel/Bg/Gbg/Bg/Bo active text '";
    const size_t at = output.rfind(mark);
    if (at == std::string::npos) return -1;
    return std::atoll(output.c_str() + at + mark.size());
}

// Leaving the game saves what is in play: the script's quit writes the coins the HUD shows last,
// and a signal that asks the process to end lets the game end by itself and save on its way out.
TEST_F(Outside, LeavingTheGameSavesTheCoinsTheHudShows) {
    const std::string save = " --save " + Quoted(kScripts / "step50.save.json");
    ASSERT_EQ(Run("--headless --data-dir " + Quoted(data) + save + " --play " +
                  Quoted(kScripts / "quit-after-earning.play")),
              0)
        << output;
    const long long shown = PrintedCoins(output);
    ASSERT_GT(shown, 1500) << "the guests paid while the home was played\n" << output;
    auto accounts = AccountsIn(Save());
    ASSERT_TRUE(accounts.has_value());
    EXPECT_EQ(CoinsIn(*accounts), shown);

    fs::remove_all(data);
    const fs::path log = root / "signal.txt";
    const std::string game = Quoted(kGame) + " --headless --data-dir " + Quoted(data) + save +
                             " --play " + Quoted(kScripts / "play-on.play");
    // Asked to end once the coins were printed; waited for, however long it takes to get there.
    const std::string command =
        "cd " + Quoted(root) + " && export ASAN_OPTIONS=detect_leaks=0 && (" + game + " > " +
        Quoted(log) + " 2>&1 & pid=$!; n=0; while ! grep -q '^print:' " + Quoted(log) +
        " && [ $n -lt 1200 ]; do sleep 0.1; n=$((n+1)); done; kill -TERM $pid; wait $pid)";
    const int status = std::system(("timeout -k 5 180 sh -c " + ShellQuoted(command)).c_str());
    output = eng::ReadWholeFile(log).value_or("");
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the game ends by itself, not by the signal\n" << output;
    const long long printed = PrintedCoins(output);
    ASSERT_GT(printed, 1500) << output;
    accounts = AccountsIn(Save());
    ASSERT_TRUE(accounts.has_value());
    EXPECT_GE(CoinsIn(*accounts), printed) << "nothing earned before the signal is lost";
}

}  // namespace
