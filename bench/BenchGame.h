#pragma once
// A benchmark's game: an engine over a data folder of its own (removed at the end), "Initiate"
// started and the local account's first slot in play with every rebuild row as the table has it,
// past the opening cutscene unless `opening`. The bench adjusts the slot, then opens its scene.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "shell/DataManager.h"
#include "shell/ToolsSave.h"

struct BenchGame {
    std::filesystem::path dir;
    std::unique_ptr<eng::Engine> engine;

    explicit BenchGame(const std::string& name, bool opening = false) {
        dir = std::filesystem::temp_directory_path() /
              ("homestead-bench-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        Tools::AccountStr.clear();
        eng::EngineOptions o;
        o.assetsDir = HOMESTEAD_ASSETS_DIR;
        o.dataDir = dir;
        engine = std::make_unique<eng::Engine>(o);
        engine->scenes().LoadScene("Initiate");
        engine->RunFrames(1);
        PutSlotInPlay(opening);
    }
    ~BenchGame() {
        engine.reset();
        Tools::AccountStr.clear();
        std::filesystem::remove_all(dir);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    ::Data& Slot() { return DataManager::_Instance->Curret->AcctonData.at(0); }
    ::Archive& Record() { return Slot().AcctonArchive.at(0); }

    // Loads `scene` and runs `frames` frames so that its objects have started.
    void Open(const std::string& scene, int frames = 1) {
        engine->scenes().LoadScene(scene);
        engine->RunFrames(frames);
    }

private:
    void PutSlotInPlay(bool opening) {
        DataManager& dm = *DataManager::_Instance;
        dm.Curret.Choose(0);
        dm.Curret->AcctonDataId = 1;
        ::Data& slot = Slot();
        slot.Type = 1;
        slot.AcctonArchive.assign(1, ::Archive{});
        if (!opening) slot.PlayerPlot = {{.ID = 1}};
        slot.completed.clear();
        for (const ::MapReB& row : dm.mapreb)
            slot.completed.push_back({row.Id, row.NpcId, row.State});
    }
};
