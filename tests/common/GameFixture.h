#pragma once
// The real assets and scenes over a fresh data directory, for tests that play the game's own
// start-up and scenes. Each test gets its own folder and a simulated clock.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "shell/DataManager.h"
#include "shell/SlotBuilder.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"
#include "shell/save/AccountFile.h"

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("homestead-game-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        Tools::AccountStr.clear();
        eng::EngineOptions o;
        o.assetsDir = HOMESTEAD_ASSETS_DIR;
        o.dataDir = dir;
        o.clockStart = eng::DateTime::FromCivil(2024, 3, 1, 12, 0, 0);
        engine = std::make_unique<eng::Engine>(o);
        eng::Log::Clear();
        eng::Notice::Clear();
    }
    void TearDown() override {
        engine.reset();
        Tools::AccountStr.clear();
        std::filesystem::remove_all(dir);
    }

    // The engine again over the same folders, in the development environment.
    void UseDevEnvironment() {
        eng::EngineOptions o = engine->options();
        o.dev = true;
        engine.reset();
        engine = std::make_unique<eng::Engine>(o);
    }

    // Starts in "Initiate" and puts a used first slot of the local account in play. The slot has
    // played its opening cutscene, so the home opens on its HUD; a test of the cutscene empties
    // `PlayerPlot`.
    ::Data& StartWithSlot() {
        EXPECT_TRUE(engine->scenes().LoadScene("Initiate"));
        engine->RunFrames(1);
        DataManager& dm = *DataManager::_Instance;
        EXPECT_FALSE(dm.acc.empty()) << "the local account is made on a first run";
        dm.Curret.Choose(0);
        dm.Curret->AcctonDataId = 1;
        ::Data& slot = dm.Curret->AcctonData.at(0);
        slot.Type = 1;
        slot.AcctonArchive.assign(1, ::Archive{});
        slot.PlayerPlot = {{.ID = 1}};
        return slot;
    }

    // StartWithSlot with a new game's record and lists in the slot, then `scene` opened and its
    // first frame played.
    ::Data& StartNewRecordIn(const char* scene) {
        ::Data& slot = StartWithSlot();
        slot.AcctonArchive.assign(1, SlotBuilder::NewRecord("A", Tables()));
        SlotBuilder::FillLists(slot, Tables());
        EXPECT_TRUE(engine->scenes().LoadScene(scene));
        engine->RunFrames(1);
        return slot;
    }

    // The account list as the save file holds it now.
    std::vector<AcctonModel> FileAccounts() {
        auto text = AccountFile::ReadText(dir / "Accout.txt");
        EXPECT_TRUE(text.readable);
        auto accounts = AccountFile::Parse(text.text);
        EXPECT_TRUE(accounts);
        return accounts.value_or(std::vector<AcctonModel>{});
    }

    static DataManager& Tables() { return *DataManager::_Instance; }

    std::filesystem::path dir;
    std::unique_ptr<eng::Engine> engine;
};
