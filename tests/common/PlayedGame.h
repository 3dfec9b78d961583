#pragma once
// The whole game started headless from an empty data directory, with the runner that plays
// scripts on it as a player would: for tests that play the game's own start-up and beyond.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "app/PlayScript.h"
#include "platform/services/AnalyticsRecorder.h"
#include "shell/ToolsSave.h"

class PlayedGame {
public:
    // Files put in the data directory before the game starts: name and whole content.
    using Files = std::vector<std::pair<std::string, std::string>>;

    // How the game starts: the files, the assets, a simulated clock, and whether it boots at
    // once (a test that puts a service in place first boots it itself with Boot()).
    struct Setup {
        Files files;
        std::filesystem::path assets = HOMESTEAD_ASSETS_DIR;
        std::optional<eng::DateTime> clock;
        bool boot = true;
    };

    explicit PlayedGame(const std::string& name, const Files& files = {},
                        const std::filesystem::path& assets = HOMESTEAD_ASSETS_DIR)
        : PlayedGame(name, SetupOf(files, assets)) {}
    PlayedGame(const std::string& name, const Setup& setup)
        : dir(std::filesystem::temp_directory_path() /
              ("homestead-" + name + "-" + std::to_string(::getpid()))),
          engine(Options(dir, setup)),
          runner(engine, out) {
        eng::AnalyticsRecorder::Shared().Clear();
        if (setup.boot) Boot();
    }
    ~PlayedGame() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Loads the game's first scene; false when there is none.
    bool Boot() {
        booted = BootGame(engine);
        return booted;
    }

    // Plays a script file with what it includes; the number of failed expectations.
    int Play(const std::string& file) {
        std::string error;
        auto commands = ReadPlayScript(file, &error);
        EXPECT_TRUE(commands) << error;
        return commands ? runner.Play(*commands) : 1;
    }
    // Plays the script `text`; the number of failed expectations.
    int PlayText(const std::string& text, const std::string& where = "script") {
        std::string error;
        auto commands = ParsePlayScript(text, &error);
        EXPECT_TRUE(commands) << where << ": " << error;
        return commands ? runner.Play(*commands) : 1;
    }

    std::filesystem::path dir;
    eng::Engine engine;
    std::ostringstream out;  // what the runner printed
    HeadlessRunner runner;
    bool booted = false;

private:
    static Setup SetupOf(const Files& files, const std::filesystem::path& assets) {
        Setup setup;
        setup.files = files;
        setup.assets = assets;
        return setup;
    }
    static eng::EngineOptions Options(const std::filesystem::path& dir, const Setup& setup) {
        std::filesystem::remove_all(dir);
        if (!setup.files.empty()) std::filesystem::create_directories(dir);
        for (const auto& [name, content] : setup.files)
            std::ofstream(dir / name, std::ios::binary) << content;
        Tools::AccountStr.clear();
        eng::EngineOptions options;
        options.assetsDir = setup.assets;
        options.dataDir = dir;
        options.clockStart = setup.clock;
        return options;
    }
};
