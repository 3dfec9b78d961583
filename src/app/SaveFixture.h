#pragma once
// A saved game a scenario starts from (--save FILE, or a script's save line): the account list of
// a save file, hand-kept or generated, where members left out keep their new-game values. It is
// checked and written into the data folder as the game's own save before the game starts.

#include <filesystem>
#include <string>

class SaveFixture {
public:
    // Writes the saved game `file` as the save of `dataDir`. False, with the reason in `error`,
    // when the file does not read as an account list or the folder already holds a save (a
    // player's real save is never replaced by a fixture).
    static bool Install(const std::filesystem::path& file, const std::filesystem::path& dataDir,
                        std::string* error);
};
