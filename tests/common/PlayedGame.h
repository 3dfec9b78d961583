#pragma once
// The whole game started headless from an empty data directory, with the runner that plays
// scripts on it as a player would: for tests that play the game's own start-up and beyond.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

    explicit PlayedGame(const std::string& name, const Files& files = {},
                        const std::filesystem::path& assets = HOMESTEAD_ASSETS_DIR)
        : dir(std::filesystem::temp_directory_path() /
              ("homestead-" + name + "-" + std::to_string(::getpid()))),
          engine(Options(dir, files, assets)),
          runner(engine, out) {
        eng::AnalyticsRecorder::Shared().Clear();
        booted = BootGame(engine);
    }
    ~PlayedGame() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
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
    static eng::EngineOptions Options(const std::filesystem::path& dir, const Files& files,
                                      const std::filesystem::path& assets) {
        std::filesystem::remove_all(dir);
        if (!files.empty()) std::filesystem::create_directories(dir);
        for (const auto& [name, content] : files)
            std::ofstream(dir / name, std::ios::binary) << content;
        Tools::AccountStr.clear();
        eng::EngineOptions options;
        options.assetsDir = assets;
        options.dataDir = dir;
        return options;
    }
};
