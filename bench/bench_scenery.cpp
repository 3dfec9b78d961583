// The moving scenery and map founding: a founding of the default 50 x 50 rectangle (676 spots,
// every one taken), and one fixed step of the home at night with the day cycle running, the
// street's lamps lit and the clouds drifting.
#include <benchmark/benchmark.h>

#include "HomeWithHud.h"
#include "platform/core/Time.h"
#include "world/RandomMapMaker.h"
#include "world/YunCeng.h"
#include "world/sunMove.h"

namespace {

constexpr int kFlower = 77;

float Everywhere(float, float) {
    return 0.15f;
}

void BM_FoundingOf50By50(benchmark::State& state) {
    HomeWithHud home;
    eng::Engine& engine = *home.engine;
    eng::Object* map = engine.scene().CreateObject("GameMapBench");
    auto* maker = map->AddComponent<RandomMapMaker>();
    maker->_AreaX = maker->_AreaY = 1;
    maker->WorldObjectId = kFlower;
    maker->noise = Everywhere;
    int made = 0;
    for (auto _ : state) {
        made = maker->Scatter();
        state.PauseTiming();
        for (const auto& root : engine.scene().roots())
            if (root->name() == "Wildflower") eng::Destroy(root.get());
        engine.scene().RunDestruction();
        state.ResumeTiming();
    }
    state.counters["objects"] = made;
    state.SetItemsProcessed(state.iterations() * made);
}
BENCHMARK(BM_FoundingOf50By50)->Unit(benchmark::kMillisecond);

void BM_FixedStepOfTheHomeAtNight(benchmark::State& state) {
    HomeWithHud home;
    eng::Engine& engine = *home.engine;
    auto* sun = DataManager::_Instance->sun->GetComponent<sunMove>();
    sun->Open();
    sun->sky = 250;  // the night: the sky at its darkest, every lamp at full
    engine.scene().Find("Yun")->GetComponent<YunCeng>()->Init();
    engine.RunSeconds(15);  // two clouds on their way
    for (auto _ : state) {
        engine.Frame(eng::Time::kFixedDeltaTime);
        if (sun->sky > 300) sun->sky = 250;
    }
}
BENCHMARK(BM_FixedStepOfTheHomeAtNight)->Unit(benchmark::kMicrosecond);

}  // namespace
