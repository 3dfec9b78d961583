// The account front end played headless from an empty data directory: the enter screen's
// Accounts button, the guest entry and a registered account, each ending in a started slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/DebugLogFile.h"
#include "common/PlayedGame.h"
#include "platform/device/Device.h"
#include "platform/services/PasswordHash.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/save/AccountFile.h"

namespace {

// An unreadable file is recorded as a failure without ending the test, and text that does not
// parse gives an empty list. Callers therefore look their account up and assert it was found
// before reading through the iterator.
std::vector<AcctonModel> FileAccounts(const std::filesystem::path& dir) {
    auto text = AccountFile::ReadText(dir / "Accout.txt");
    EXPECT_TRUE(text.readable);
    return AccountFile::Parse(text.text).value_or(std::vector<AcctonModel>{});
}

// A path that cannot be opened gives an empty string rather than an error, so a check that some
// text is absent proves nothing until the result is known to be non-empty.
std::string WholeFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The labels of the slot rows on screen, by row name.
std::vector<std::pair<std::string, std::string>> SlotRows(eng::Engine& engine) {
    std::vector<std::pair<std::string, std::string>> rows;
    eng::Object* content =
        engine.scene().Find("Canvas/ArchivePanel/Bg/Scroll View/Viewport/Content");
    // With the panel missing the list stays empty, so the caller's comparison fails with a
    // readable difference instead of dereferencing null.
    if (!content) return rows;
    for (const auto& row : content->children()) {
        auto* label = row->FindComponent<eng::Text>("Text");
        // A row without a label stays in the list as "?", keeping the row count true and the
        // mismatch visible.
        rows.emplace_back(row->name(), label ? label->text : "?");
    }
    return rows;
}

}  // namespace

TEST(AccountsPlay, TheGuestEntryListsThreeEmptySlotsAndTheSecondStartsANewGame) {
    PlayedGame game("guest-slots");
    ASSERT_TRUE(game.booted);
    ASSERT_EQ(game.Play(HOMESTEAD_TEST_DATA "/guest-to-slots.play"), 0) << game.out.str();
    using Row = std::pair<std::string, std::string>;
    EXPECT_EQ(SlotRows(game.engine),
              (std::vector<Row>{
                  {"Slot1", "Empty slot"}, {"Slot2", "Empty slot"}, {"Slot3", "Empty slot"}}));

    // Carries on in the same running game, from the slot list the first script left on screen.
    ASSERT_EQ(game.Play(HOMESTEAD_TEST_DATA "/guest-slot2.play"), 0) << game.out.str();
    EXPECT_NE(game.out.str().find("scene: Main"), std::string::npos) << game.out.str();

    const std::string device = game.engine.device().DeviceId();
    const auto accounts = FileAccounts(game.dir);
    auto guest = std::find_if(accounts.begin(), accounts.end(),
                              [&](const AcctonModel& a) { return a.Account == device; });
    ASSERT_NE(guest, accounts.end()) << "the guest account is named by the device";
    // The chosen slot is recorded by its Id, not its position: the second slot sits at index 1 but
    // has Id 2, and 2 is what the account holds.
    EXPECT_EQ(guest->AcctonDataId, 2);
    ASSERT_EQ(guest->AcctonData.size(), 3u);
    const ::Data& slot = guest->AcctonData[1];
    EXPECT_EQ(slot.Id, 2);
    EXPECT_EQ(slot.Type, 1);
    // A started slot holds one entry for each row of the loaded prop and tool tables, so the
    // expected sizes follow the data.
    EXPECT_EQ(slot.AcctonProp.size(), DataManager::_Instance->prop.size());
    EXPECT_EQ(slot.AcctonTool.size(), DataManager::_Instance->tool.size());
    // The neighbours keep Type 0 while the started slot has 1, so starting one slot leaves the
    // others empty.
    EXPECT_EQ(guest->AcctonData[0].Type, 0);
    EXPECT_EQ(guest->AcctonData[2].Type, 0);
    // This static outlives the game object, so it is emptied for the next test in the process.
    Tools::AccountStr.clear();
}

TEST(AccountsPlay, ARegisteredAccountLogsInAndItsPasswordIsKeptOnlyAsAHash) {
    // The hashing settings are shared by the whole process; they are set before the script
    // registers the account, and the end of the test sets the interactive ones.
    eng::PasswordHash::SetCurrent(eng::PasswordHash::Minimum());
    PlayedGame game("register");
    ASSERT_TRUE(game.booted);
    {
        // The inner block ends the log object's lifetime before debug.log is read below.
        DebugLogFile log(game.dir / "debug.log");
        ASSERT_EQ(game.Play(HOMESTEAD_TEST_DATA "/register-and-play.play"), 0) << game.out.str();
    }
    EXPECT_NE(game.out.str().find("scene: Main"), std::string::npos) << game.out.str();

    const auto accounts = FileAccounts(game.dir);
    auto made = std::find_if(accounts.begin(), accounts.end(),
                             [](const AcctonModel& a) { return a.Account == "5550100"; });
    ASSERT_NE(made, accounts.end());
    EXPECT_TRUE(made->Passwode.starts_with("$argon2id$")) << made->Passwode;
    EXPECT_EQ(made->AcctonDataId, 0);
    ASSERT_EQ(made->AcctonData.size(), 3u);
    EXPECT_EQ(made->AcctonData[0].Id, 0);
    EXPECT_EQ(made->AcctonData[0].Type, 1);
    // Searches the raw text, so the password would be found in any field, not just Passwode.
    EXPECT_EQ(WholeFile(game.dir / "Accout.txt").find("tulip-garden-42"), std::string::npos);
    const std::string log = WholeFile(game.dir / "debug.log");
    // An empty log would let the next check pass without having tested anything.
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log.find("tulip-garden-42"), std::string::npos);
    eng::PasswordHash::SetCurrent(eng::PasswordHash::Interactive());
    Tools::AccountStr.clear();
}
