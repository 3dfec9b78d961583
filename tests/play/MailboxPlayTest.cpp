// The mailbox as a player meets it: from a saved game past the opening with a placed mailbox and
// a task letter, a tap on the mailbox lists the letter, the letter opens as the villager's task
// and accepting it records the task; judged on screen and by what the save file holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/GameApp.h"
#include "shell/ToolsSave.h"
#include "shell/save/AccountFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = HOMESTEAD_TEST_DATA;

TEST(MailboxInPlay, ATapOnThePlacedMailboxListsTheLetterAndItsTaskIsTaken) {
    const fs::path data =
        fs::temp_directory_path() / ("homestead-mail-" + std::to_string(::getpid()));
    fs::remove_all(data);
    Tools::AccountStr.clear();
    const std::vector<std::string> args{"--headless",
                                        "--seed",
                                        "3",
                                        "--data-dir",
                                        data.string(),
                                        "--clock",
                                        "2026-12-27T11:00:00",
                                        "--seconds",
                                        "0",
                                        "--play",
                                        kData + "/mailbox.play",
                                        "--save",
                                        kData + "/mailbox.save.json"};
    std::string error;
    auto cl = CommandLine::Parse(args, &error);
    ASSERT_TRUE(cl) << error;
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(*cl, out, err), 0) << out.str() << err.str();
    Tools::AccountStr.clear();
    auto accounts = AccountFile::Parse(AccountFile::ReadText(data / "Accout.txt").text);
    ASSERT_TRUE(accounts);
    const ::Data& slot = accounts->at(0).AcctonData.at(0);
    ASSERT_EQ(slot.PlayrTask.size(), 1u) << "the save file holds the task";
    EXPECT_EQ(slot.PlayrTask[0].Id, 105);
    EXPECT_EQ(slot.letters.size(), 1u);
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
