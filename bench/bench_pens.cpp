// Livestock in the Harbour's wilds: one fixed step with 20 cow pens placed, each with its
// record, half the cows wandering and half lying at home with their production running (the two
// branches of the fixed step that walk the slot's placed buildings), beside the same step with
// no pens; the difference over 20 is one cow's share.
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
    explicit Pasture(int pens) : BenchGame("pens") {
        Open("Map201", 2);
        UiManager& hub = *UiManager::_Instance;
        for (int i = 0; i < pens; ++i) {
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

// Arg: the pens (0 for the wilds' own step, to compare).
void BM_CowsFixedStep(benchmark::State& state) {
    const int pens = int(state.range(0));
    Pasture pasture(pens);
    for (auto _ : state) pasture.engine->Frame(eng::Time::fixedDeltaTime());
    if (pasture.cows != pens) state.SkipWithError("the pens did not all put in their cows");
}
BENCHMARK(BM_CowsFixedStep)->Arg(0)->Arg(kCows)->Unit(benchmark::kMicrosecond);

}  // namespace
