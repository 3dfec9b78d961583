#pragma once
// The real assets and scenes, with a used first slot of the local account in play.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/DataManager.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("homestead-home-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        Tools::AccountStr.clear();
        eng::EngineOptions o;
        o.assetsDir = HOMESTEAD_ASSETS_DIR;
        o.dataDir = dir;
        o.clockStart = eng::DateTime::FromCivil(2024, 3, 1, 12, 0, 0);
        engine = std::make_unique<eng::Engine>(o);
        eng::Log::Clear();
    }
    void TearDown() override {
        engine.reset();
        Tools::AccountStr.clear();
        std::filesystem::remove_all(dir);
    }

    // "Initiate", then a used first slot whose rebuild records are a new game's: one per MapReB
    // row with the row's first model and state, and one MapPn entry per MapPron row.
    ::Data& StartNewGame() {
        EXPECT_TRUE(engine->scenes().LoadScene("Initiate"));
        engine->RunFrames(1);
        DataManager& dm = *DataManager::_Instance;
        dm.Curret = dm.acc.front();
        dm.Curret->AcctonDataId = 1;
        ::Data& slot = dm.Curret->AcctonData.at(0);
        slot.Type = 1;
        slot.AcctonArchive.assign(1, ::Archive{});
        slot.completed.clear();
        for (const ::MapReB& row : dm.mapreb)
            slot.completed.push_back({row.Id, row.NpcId, row.State});
        slot.mapPn.clear();
        for (const ::MapPron& row : dm.mappron) slot.mapPn.push_back({row.Id, row.Num});
        return slot;
    }

    // Loads "Main" and plays its first frame, of `seconds`.
    void EnterMain(float seconds = 1.0f / 30) {
        ASSERT_TRUE(engine->scenes().LoadScene("Main"));
        engine->Frame(seconds);
    }

    static DataManager& Tables() { return *DataManager::_Instance; }
    eng::Object* Root(const char* name) { return engine->scene().Find(name); }

    std::filesystem::path dir;
    std::unique_ptr<eng::Engine> engine;
};
