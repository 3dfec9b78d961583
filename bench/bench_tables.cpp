// Start-up cost of the configuration tables: reading all 71 shipped tables into the holder.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene/Resources.h"
#include "shell/DataManager.h"
#include "shell/TextAsset.h"
#include "shell/UiManager.h"

namespace {

// Each round fills a new, empty DataManager through the hub's load steps, keeping only those whose
// source starts with "Json/". The global pointer is cleared before that holder dies, and the
// resources are withdrawn at the end because they are local too.
void LoadAllTables(benchmark::State& state) {
    eng::Resources assets(HOMESTEAD_ASSETS_DIR);
    TextAsset::UseResources(&assets);
    UiManager hub;
    for (auto _ : state) {
        DataManager holder;
        DataManager::_Instance = &holder;
        for (const auto& step : UiManager::LoadSteps())
            if (std::string(step.source).starts_with("Json/")) (hub.*step.load)();
        benchmark::DoNotOptimize(holder.language.data());
        DataManager::_Instance = nullptr;
    }
    TextAsset::UseResources(nullptr);
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMicrosecond);

}  // namespace
