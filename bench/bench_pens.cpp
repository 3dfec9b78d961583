// Livestock in the Harbour's wilds: one fixed step with 20 cow pens placed, each with its
// record, half the cows wandering and half lying at home with their production running (the two
// branches of the fixed step that walk the slot's placed buildings); reported per cow as well.
// Of the whole bench (40 wandering units, 10 fighting, 20 cows), this is the cows' part.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "home/BuildTools.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "player/PenAnimal.h"
#include "shell/UiManager.h"
#include "shell/save/Architecture.h"

namespace {

constexpr int kCows = 20;
constexpr int kCowPen = 4420;

struct Pasture : BenchGame {
    Pasture() : BenchGame("pens") {
        Open("Map201", 2);
        UiManager& hub = *UiManager::_Instance;
        for (int i = 0; i < kCows; ++i) {
            const glm::vec3 at{float(i % 5) * 12, 2, 70 + float(i / 5) * 12};
            Tools::SpawnBuilding(kCowPen, at, glm::vec3(0), hub.WeaponRig, hub.WeaponLeft,
                                 hub.BackObj, 0, nullptr);
            ::Architecture record;
            record.ID = kCowPen;
            record.x = at.x;
            record.y = at.y;
            record.z = at.z;
            Slot().PlayerArchitecture.push_back(record);
        }
        engine->RunFrames(3);
        for (PenAnimal* cow : engine->scene().FindComponents<PenAnimal>()) {
            cows += 1;
            if (cows % 2) cow->OpenLay();
        }
    }
    int cows = 0;
};

void BM_CowsFixedStep(benchmark::State& state) {
    Pasture pasture;
    for (auto _ : state) pasture.engine->Frame(eng::Time::fixedDeltaTime());
    if (pasture.cows != kCows) state.SkipWithError("the pens did not all put in their cows");
    state.counters["per_cow"] = benchmark::Counter(
        kCows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CowsFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
