// A process killed at any moment while saving leaves a file that reads back as one of the states
// it wrote: never a torn or empty file.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <random>
#include <regex>
#include <thread>

#include "SaveFixture.h"

namespace {

const eng::DateTime kNow = eng::DateTime::FromCivil(2024, 5, 17, 8, 30, 0);

// The child: saves state `first`, `first` + 1, ... until it is killed.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int first) {
    for (int coins = first;; ++coins) {
        auto accounts = SaveFixture::Accounts(coins);
        AccountFile::UpdateAccount(accounts, accounts[0], dir);
    }
}

int CoinsOf(const std::vector<AcctonModel>& accounts) {
    return static_cast<int>(accounts.at(0).AcctonData.at(0).AcctonArchive.at(0).Bo);
}

}  // namespace

using SaveCrashTest = SaveFixture;

TEST_F(SaveCrashTest, KilledWhileSavingLeavesAWholeState) {
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> delayUs(200, 4000);
    int next = 1;  // the first state the next child writes
    int kills = 0;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(dir, next);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        kills += WIFSIGNALED(status) ? 1 : 0;

        if (!std::filesystem::exists(SavePath()))
            continue;  // killed before the first save ever finished
        const auto loaded = AccountFile::ReadAccounts(dir, kNow);
        ASSERT_EQ(loaded.source, AccountFile::Source::File) << "round " << round;
        const int coins = CoinsOf(loaded.accounts);
        EXPECT_GE(coins, 1);
        EXPECT_EQ(TextOf(loaded.accounts), TextOf(Accounts(coins))) << "round " << round;
        if (std::filesystem::exists(BackupPath())) {
            const auto backup = AccountFile::Parse(AccountFile::ReadText(BackupPath()).text);
            ASSERT_TRUE(backup.has_value()) << "round " << round;
            EXPECT_EQ(TextOf(*backup), TextOf(Accounts(CoinsOf(*backup))));
        }
        next = coins + 1000;
    }
    EXPECT_EQ(kills, 20);

    // The next start clears what the cut-short saves left beside the file.
    AccountFile::ReadAccounts(dir, kNow);
    for (const auto& name : FilesInDir())
        EXPECT_TRUE(std::regex_match(name, std::regex(R"(Accout\.txt(\.bak[23]?)?(\.sum)?)")))
            << name;
}
