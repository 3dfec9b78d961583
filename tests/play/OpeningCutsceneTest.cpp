// A new game from an empty data directory opens with its cutscene: the HUD hides, the bubbles
// are said, and within 20 s the HUD is back and the figure gone, with the plot in the file; a
// second start from that file opens the HUD at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/PlayedGame.h"

namespace {

// Copies the top-level regular files of a data folder as name and content pairs, the form in which
// PlayedGame takes its starting files. Subfolders are skipped, and the order is whatever the
// directory iterator yields.
PlayedGame::Files DataFiles(const std::filesystem::path& dir) {
    PlayedGame::Files files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // The lock file belongs to the folder in use, not to the saved game, so it is not carried
        // into the second start.
        if (!entry.is_regular_file() || entry.path().filename() == ".lock") continue;
        // Binary mode keeps the bytes exactly as the game wrote them.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.emplace_back(entry.path().filename().string(), text.str());
    }
    return files;
}

}  // namespace

TEST(OpeningCutscene, PlaysOnceOnANewGameAndASecondStartOpensTheHud) {
    // Declared outside the block so the copied files outlive the first game, which is destroyed
    // before the second one is constructed.
    PlayedGame::Files saved;
    {
        PlayedGame game("opening");
        ASSERT_TRUE(game.booted);
        // The order matters: the HUD must first be seen hidden, or the later check that it is
        // active could pass without a cutscene having played.
        EXPECT_EQ(game.PlayText("until Canvas/UpdatePanel/Bg/EnterBtn active true 10\n"
                                "tap Canvas/UpdatePanel/Bg/EnterBtn\n"
                                "until Player active true 30\n"
                                "until Canvas/MainPanel active false 1\n"
                                "wait 2\n"
                                "expect Canvas/MainPanel active false\n"
                                "expect Player active true\n"
                                "until Player active false 20\n"
                                "expect Canvas/MainPanel active true\n"
                                "expect Opening active false\n"
                                "expect save Data.PlayerPlot count 1\n"
                                "expect save Data.PlayerPlot.0.ID == 1\n"),
                  0)
            << game.out.str();
        const std::string out = game.out.str();
        for (const char* line : {"bubble: So this is the old inn...",
                                 "bubble: Welcome! Nobody has stayed here for years.",
                                 "bubble: Start with the Build button. Guests will follow!"})
            EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
        // Read while the first game is still alive, so the plot must have been written during play
        // and not merely on shutdown.
        std::ifstream file(game.dir / "Accout.txt");
        std::ostringstream text;
        text << file.rdbuf();
        // Matches raw text, so it also pins the compact spacing and a list holding just the entry
        // with ID 1.
        EXPECT_NE(text.str().find(R"("PlayerPlot":[{"ID":1}])"), std::string::npos);
        saved = DataFiles(game.dir);
    }
    PlayedGame again("opening-again", saved);
    ASSERT_TRUE(again.booted);
    // The HUD is checked again after three seconds so that a cutscene starting late would also
    // fail the test.
    EXPECT_EQ(again.PlayText("until Canvas/UpdatePanel/Bg/EnterBtn active true 10\n"
                             "tap Canvas/UpdatePanel/Bg/EnterBtn\n"
                             "until Canvas/MainPanel active true 30\n"
                             "expect Player active false\n"
                             "expect Opening active false\n"
                             "wait 3\n"
                             "expect Canvas/MainPanel active true\n"),
              0)
        << again.out.str();
    EXPECT_EQ(again.out.str().find("bubble: So this is"), std::string::npos);
}
