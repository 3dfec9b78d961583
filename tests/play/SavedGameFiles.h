#pragma once
// A saved game as the files a played game starts from: a fixture (tests' *.save.json) installed
// the way the game writes its save, then read back.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/SaveFixture.h"
#include "common/PlayedGame.h"

// The save files ("Accout*") in `dir`, name and whole content.
inline PlayedGame::Files SaveFilesIn(const std::filesystem::path& dir) {
    PlayedGame::Files files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().filename().string().rfind("Accout", 0) != 0)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({entry.path().filename().string(), text.str()});
    }
    return files;
}

// The files of the fixture at `fixture`, installed in a scratch folder of this process.
inline PlayedGame::Files SavedGameFiles(const std::string& fixture) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("homestead-saved-" + std::filesystem::path(fixture).stem().string() + "-" +
         std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::string error;
    EXPECT_TRUE(SaveFixture::Install(fixture, dir, &error)) << error;
    PlayedGame::Files files = SaveFilesIn(dir);
    std::filesystem::remove_all(dir);
    return files;
}
