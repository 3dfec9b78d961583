// The building menu's spot search when nothing fits: a building of placement size 1 searched
// from the hall's view in the full home, with the yard covered, until the search gives up past
// 50 units (2,809 cells, two sphere casts each). It runs inside one tap, so it is measured
// against one 16.7 ms frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "home/BuildPanel/SpotSearch.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "shell/DataManager.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"

namespace {

struct FullHome {
    std::filesystem::path dir;
    std::unique_ptr<eng::Engine> engine;

    FullHome() {
        dir = std::filesystem::temp_directory_path() /
              ("homestead-bench-build-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        Tools::AccountStr.clear();
        eng::EngineOptions o;
        o.assetsDir = HOMESTEAD_ASSETS_DIR;
        o.dataDir = dir;
        engine = std::make_unique<eng::Engine>(o);
        engine->scenes().LoadScene("Initiate");
        engine->RunFrames(1);
        DataManager& dm = *DataManager::_Instance;
        dm.Curret.Choose(0);
        dm.Curret->AcctonDataId = 1;
        ::Data& slot = dm.Curret->AcctonData.at(0);
        slot.Type = 1;
        slot.AcctonArchive.assign(1, ::Archive{});
        // Every room, site and ruin built: the most colliders the home holds.
        for (const ::MapReB& row : dm.mapreb) slot.completed.push_back({row.Id, row.NpcId, 1});
        slot.AcctonArchive[0].NBuId = 168;
        engine->scenes().LoadScene("Main");
        engine->RunFrames(2);
        // The yard under a lid on the building layer: no cell is free.
        eng::Object* lid = engine->scene().CreateObject("Lid");
        lid->SetLayer(16);
        lid->SetPosition({164, 2.5f, 70});
        lid->AddComponent<eng::BoxCollider>()->size = {16, 1, 16};
        engine->RunFrames(1);
    }
    ~FullHome() {
        engine.reset();
        Tools::AccountStr.clear();
        std::filesystem::remove_all(dir);
    }
};

void BM_SpotSearchFullyBlocked(benchmark::State& state) {
    FullHome home;
    int tested = 0;
    for (auto _ : state) {
        SpotSearch::Result r = SpotSearch::Run(148, 92, 1, 90);
        tested = r.tested;
        benchmark::DoNotOptimize(r);
    }
    state.counters["cells"] = tested;
}
BENCHMARK(BM_SpotSearchFullyBlocked)->Unit(benchmark::kMillisecond);

}  // namespace
