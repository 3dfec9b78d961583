// A drop group of 20 rows opened into a pack of 120 items: every row wins, and each product is
// gained at once (its popup text and notice included), as a chest's use does.
#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>

#include "items/ItemTools.h"
#include "platform/core/Notice.h"
#include "platform/scene/Resources.h"
#include "shell/ContentCheck.h"
#include "shell/DataManager.h"
#include "shell/SlotBuilder.h"
#include "shell/UiManager.h"

namespace {

// PackOf120 sets up the tables, one account with one slot and the hub, then points the two global
// instances at them, so the drop code runs on plain data with no engine started. The benchmark
// opens the same group into the same pack every round, so quantities keep growing from round to
// round, and it clears the notices each time to stop them piling up.
constexpr int kGroup = 500;
constexpr int kRows = 20;

struct PackOf120 {
    DataManager tables;
    UiManager hub;

    PackOf120() {
        eng::Resources assets(HOMESTEAD_ASSETS_DIR);
        ContentCheck::ReadTables(assets, tables);
        for (int k = 0; k < kRows; ++k) {
            const int product = 1000 + k;
            tables.drop.push_back(::Drop{.Id = kGroup, .Ratio = 9999, .ProductId = product});
            // With kRows at 20, k = 0 makes product 1000 for item 100 and k = 19 makes product
            // 1019 for item 119, so no two rows pay out the same item.
            tables.product.push_back(
                ::Product{.Id = product, .PropId = 100 + k % 20, .Amount = 1, .Ratio = 9999});
        }
        tables.acc = {AcctonModel("bench", "bench")};
        tables.Curret.Choose(0);
        tables.Curret->AcctonDataId = 1;
        tables.Curret->AcctonData.push_back(::Data(1, 1, "Bench", 1));
        ::Data& slot = tables.Curret->AcctonData.back();
        slot.AcctonArchive.push_back(SlotBuilder::NewRecord("Bench", tables));
        slot.AcctonArchive.back().GridNumber = INT_MAX;  // every gain fits
        SlotBuilder::FillLists(slot, tables);
        DataManager::_Instance = &tables;
        UiManager::_Instance = &hub;
        hub.playerdata = &slot;
    }
    // Runs before the members are destroyed, so neither global is left pointing at a dead hub or
    // table holder.
    ~PackOf120() {
        UiManager::_Instance = nullptr;
        DataManager::_Instance = nullptr;
    }
};

void BM_OpenDropGroupOf20(benchmark::State& state) {
    PackOf120 world;
    for (auto _ : state) {
        Tools::OpenDropGroup(kGroup);
        eng::Notice::Clear();
    }
    benchmark::DoNotOptimize(world.hub.playerdata->AcctonProp[100].Quantity);
    // Counts rows, not openings: the reported rate is per product gained, 20 for each round.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenDropGroupOf20);

}  // namespace
