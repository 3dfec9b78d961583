// The save file under damage the JSON reader cannot see, and files that exist but cannot be read:
// the digest beside the file, the backup generations, and the file kept as it is.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SaveFixture.h"
#include "platform/core/DateTime.h"

namespace fs = std::filesystem;

namespace {

const eng::DateTime kNow = eng::DateTime::FromCivil(2024, 5, 17, 8, 30, 0);

int CoinsOf(const std::vector<AcctonModel>& accounts) {
    return int(accounts.at(0).AcctonData.at(0).AcctonArchive.at(0).Bo);
}

// Changes one byte of the member name `member` in the file: the text stays valid JSON.
void FlipMemberName(const fs::path& file, const std::string& member, std::string bytes) {
    const size_t at = bytes.find("\"" + member + "\"");
    ASSERT_NE(at, std::string::npos);
    bytes[at + member.size()] ^= 0x01;  // the name's last letter
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

using SaveDamageTest = SaveFixture;

// One flipped bit in a member name reads as valid JSON with that member at its default (the build
// step back at 1); the digest catches it, and the game plays the newest good backup.
TEST_F(SaveDamageTest, AFlippedMemberNameIsCaughtAndTheBackupPlayed) {
    for (int coins = 1; coins <= 2; ++coins) {
        auto accounts = Accounts(coins);
        accounts[0].AcctonData[0].AcctonArchive[0].NBuId = 40 + coins;
        ASSERT_TRUE(AccountFile::UpdateAccount(accounts, accounts[0], dir));
    }
    FlipMemberName(SavePath(), "NBuId", ReadBytes(SavePath()));
    ASSERT_TRUE(AccountFile::Parse(AccountFile::ReadText(SavePath()).text).has_value());

    const auto loaded = AccountFile::ReadAccounts(dir, kNow);
    EXPECT_EQ(loaded.source, AccountFile::Source::Backup);
    EXPECT_EQ(CoinsOf(loaded.accounts), 1);
    EXPECT_EQ(loaded.accounts[0].AcctonData[0].AcctonArchive[0].NBuId, 41);
    EXPECT_EQ(loaded.notice,
              "Your save file could not be read. It was set aside and your last backup was "
              "loaded.");
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_TRUE(fs::exists(dir / ("Accout.txt.corrupt-" + AccountFile::StampOf(kNow))));
}

// A file written before there were digests (or edited by hand) has none beside it and loads as it
// reads; the first save then adds one.
TEST_F(SaveDamageTest, AFileWithoutADigestLoadsAsItReads) {
    const std::string text = TextOf(Accounts(6));
    WriteBytes(SavePath(), text);
    auto loaded = AccountFile::ReadAccounts(dir, kNow);
    ASSERT_EQ(loaded.source, AccountFile::Source::File);
    EXPECT_TRUE(loaded.notice.empty());

    ASSERT_TRUE(AccountFile::UpdateAccount(loaded.accounts, loaded.accounts[0], dir));
    EXPECT_TRUE(fs::exists(AccountFile::DigestOf(SavePath())));
    EXPECT_EQ(ReadBytes(BackupPath()), text);
    EXPECT_EQ(AccountFile::ReadAccounts(dir, kNow).source, AccountFile::Source::File);
}

// Every save that finds the file in place whole moves the generations along; a file damaged
// while the game runs is not made a backup, so the good generations stay.
TEST_F(SaveDamageTest, BackupsRotateOnlyFromAFileThatReadsBackWhole) {
    for (int coins = 1; coins <= 5; ++coins) {
        auto accounts = Accounts(coins);
        ASSERT_TRUE(AccountFile::UpdateAccount(accounts, accounts[0], dir));
    }
    auto coinsIn = [&](const fs::path& file) {
        auto accounts = AccountFile::Parse(AccountFile::ReadText(file).text);
        return accounts ? CoinsOf(*accounts) : -1;
    };
    const fs::path main = SavePath();
    EXPECT_EQ(coinsIn(main), 5);
    for (int generation = 1; generation <= AccountFile::kBackupGenerations; ++generation)
        EXPECT_EQ(coinsIn(AccountFile::BackupOf(main, generation)), 5 - generation);

    FlipMemberName(main, "Bo", ReadBytes(main));
    auto accounts = Accounts(6);
    ASSERT_TRUE(AccountFile::UpdateAccount(accounts, accounts[0], dir));
    EXPECT_EQ(coinsIn(main), 6);
    EXPECT_EQ(coinsIn(AccountFile::BackupOf(main, 1)), 4);
    EXPECT_EQ(coinsIn(AccountFile::BackupOf(main, 2)), 3);

    // Damage in every generation but the oldest: the oldest is played.
    for (int generation = 0; generation < AccountFile::kBackupGenerations; ++generation) {
        const fs::path file = generation == 0 ? main : AccountFile::BackupOf(main, generation);
        FlipMemberName(file, "Bo", ReadBytes(file));
    }
    const auto loaded = AccountFile::ReadAccounts(dir, kNow);
    EXPECT_EQ(loaded.source, AccountFile::Source::Backup);
    EXPECT_EQ(CoinsOf(loaded.accounts), 2);
}

// What can stand where the save file should be and cannot be read: each is left exactly as it is,
// the backup is played, the player is told, and no save of this run writes over it.
TEST_F(SaveDamageTest, AFileThatCannotBeReadIsKeptAndNeverWrittenOver) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& save);
        const char* reason;
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& save) { fs::create_directory(save); },
         "it is a directory"},
        {"a FIFO", [](const fs::path& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); },
         "it is a pipe"},
        {"an endless device", [](const fs::path& save) { fs::create_symlink("/dev/zero", save); },
         "it is a device"},
        {"a file over the size cap",
         [](const fs::path& save) {
             std::ofstream(save) << "[";
             fs::resize_file(save, AccountFile::kMaxFileBytes + 1);
         },
         "it is larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directory(dir);
        const std::string backup = TextOf(Accounts(4));
        WriteBytes(BackupPath(), backup);
        c.make(SavePath());
        const auto kind = fs::symlink_status(SavePath()).type();

        auto loaded = AccountFile::ReadAccounts(dir, kNow);
        EXPECT_TRUE(loaded.fileKept);
        EXPECT_EQ(loaded.source, AccountFile::Source::Backup);
        EXPECT_EQ(TextOf(loaded.accounts), backup);
        EXPECT_NE(loaded.notice.find("Your save file cannot be opened (" + std::string(c.reason)),
                  std::string::npos)
            << loaded.notice;

        const auto written = AccountFile::UpdateAccount(loaded.accounts, loaded.accounts[0], dir);
        EXPECT_TRUE(written.found);
        EXPECT_FALSE(written.result.ok);
        EXPECT_EQ(fs::symlink_status(SavePath()).type(), kind);
        EXPECT_EQ(ReadBytes(BackupPath()), backup);
        EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"Accout.txt", "Accout.txt.bak"}));
    }
}

// A file another account owns (mode 0600, not ours): the read is refused by the system. Root reads
// everything, so there the check runs in a child that has given up root.
TEST_F(SaveDamageTest, AFileWeMayNotReadIsNotCalledDamaged) {
    const std::string kept = TextOf(Accounts(8));
    WriteBytes(SavePath(), kept);
    const std::string backup = TextOf(Accounts(4));
    WriteBytes(BackupPath(), backup);
    ::chmod(SavePath().c_str(), 0);
    ::chmod(BackupPath().c_str(), 0644);
    ::chmod(dir.c_str(), 0777);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
        auto loaded = AccountFile::ReadAccounts(dir, kNow);
        if (!loaded.fileKept || loaded.source != AccountFile::Source::Backup) ::_exit(11);
        if (loaded.notice.find("(Permission denied)") == std::string::npos) ::_exit(12);
        if (AccountFile::UpdateAccount(loaded.accounts, loaded.accounts[0], dir)) ::_exit(13);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: cannot drop root, 11: not kept or no backup, "
                                         "12: no reason for the player, 13: written over";
    ::chmod(SavePath().c_str(), 0600);
    EXPECT_EQ(ReadBytes(SavePath()), kept);
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"Accout.txt", "Accout.txt.bak"}));
}
