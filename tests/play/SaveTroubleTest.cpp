// Saves that fail while the game runs (a full disk, a folder gone read-only; here a file-size
// limit, which holds for root too): the player is told once, the file keeps its last good state,
// and the first save that works again writes everything played meanwhile.

#include <gtest/gtest.h>

#include <string>

#include "common/FileSizeLimit.h"
#include "common/PlayedGame.h"
#include "platform/device/Files.h"
#include "shell/UiManager.h"
#include "shell/save/AccountFile.h"

namespace {

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

long long CoinsInFile(const std::filesystem::path& file) {
    auto accounts = AccountFile::Parse(AccountFile::ReadText(file).text);
    return accounts ? accounts->at(0).AcctonData.at(0).AcctonArchive.at(0).Bo : -1;
}

}  // namespace

TEST(SaveTrouble, AFailedSaveIsToldOnceAndTheNextGoodSaveKeepsEverything) {
    PlayedGame game("savetrouble");
    ASSERT_TRUE(game.booted);
    ASSERT_EQ(game.Play(HOMESTEAD_TEST_DATA "/enter.play"), 0) << game.out.str();
    const std::filesystem::path save = game.dir / "Accout.txt";
    const auto lastGood = eng::ReadWholeFile(save);
    ASSERT_TRUE(lastGood.has_value());

    game.out.str("");
    {
        FileSizeLimit limit(1024);  // far smaller than the save
        UiManager::_Instance->PlayerRecord().Bo = 98765;
        game.engine.RunSeconds(35);  // three of the camera rig's periodic saves
    }
    EXPECT_EQ(Count(game.out.str(),
                    "toast: Your game could not be saved (File too large). Play "
                    "goes on, and the game keeps trying to save."),
              1)
        << game.out.str();
    EXPECT_EQ(eng::ReadWholeFile(save), lastGood);

    game.out.str("");
    game.engine.RunSeconds(12);
    EXPECT_EQ(Count(game.out.str(), "toast: Your game is being saved again."), 1) << game.out.str();
    EXPECT_EQ(Count(game.out.str(), "could not be saved"), 0) << game.out.str();
    // The coins set while saving failed are in the file (guests may have paid more since).
    EXPECT_GE(CoinsInFile(save), 98765);
    EXPECT_LE(CoinsInFile(save), UiManager::_Instance->PlayerRecord().Bo);
    EXPECT_EQ(
        AccountFile::ReadAccounts(game.dir, eng::DateTime::FromCivil(2024, 1, 1, 0, 0, 0)).source,
        AccountFile::Source::File);
}
