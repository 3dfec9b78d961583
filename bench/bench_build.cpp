// The building menu's spot search when nothing fits: a building of placement size 1 searched
// from the hall's view in the full home, with the yard covered, until the search gives up past
// 50 units (2,809 cells, two sphere casts each). It runs inside one tap, so it is measured
// against one 16.7 ms frame.
#include <benchmark/benchmark.h>
#include "BenchGame.h"
#include "home/BuildPanel/SpotSearch.h"
#include "platform/physics/BoxCollider.h"

namespace {

// Every room, site and ruin built: the most colliders the home holds; the yard under a lid on
// the building layer, so no cell is free.
struct FullHome : BenchGame {
    FullHome() : BenchGame("build") {
        for (::Completed& done : Slot().completed) done.State = 1;
        Record().NBuId = 168;
        Open("Main", 2);
        eng::Object* lid = engine->scene().CreateObject("Lid");
        lid->SetLayer(16);
        lid->SetPosition({164, 2.5f, 70});
        lid->AddComponent<eng::BoxCollider>()->size = {16, 1, 16};
        engine->RunFrames(1);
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
