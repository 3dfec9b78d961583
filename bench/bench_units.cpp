// World units of the building game in the Harbour: one frame with 40 units wandering apart on a
// ground of their own (each casts its ground probe and four obstacle probes a frame) and 10
// fighting in pairs, their strikes from their clips, their hit points kept up so that the fights
// never end. Made by the building menu's spawner from the game's own rows. The counter is the
// frame's time per unit; the run without units gives the harbour's own frame to take off.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "home/BuildTools.h"
#include "platform/physics/BoxCollider.h"
#include "player/ObjectControlManager.h"

namespace {

constexpr int kWanderers = 40, kFighters = 10;
constexpr int kGuard = 4451, kRaider = 4452;
constexpr glm::vec3 kField{300, 0, 300};  // away from the harbour's own content

struct Units : BenchGame {
    explicit Units(bool withUnits) : BenchGame("units") {
        Open("Map201", 2);
        eng::Object* ground = engine->scene().CreateObject("Field");
        ground->SetLayer(8);
        ground->SetPosition(kField + glm::vec3(0, -0.05f, 0));
        ground->AddComponent<eng::BoxCollider>()->size = {80, 0.1f, 80};
        if (!withUnits) return;
        for (int i = 0; i < kWanderers; ++i)
            Spawn(i % 2 ? kGuard : kRaider, {float(i % 8) * 6 - 21, 0, float(i / 8) * 6 - 12});
        for (int i = 0; i < kFighters; ++i)
            fighters.push_back(Spawn(i % 2 ? kGuard : kRaider,
                                     {float(i / 2) * 6 - 12, 0, 24 + float(i % 2) * 1.2f}));
        engine->RunFrames(1);
    }
    ObjectControlManager* Spawn(int id, glm::vec3 at) {
        eng::Object* model =
            Tools::SpawnBuilding(id, kField + at, glm::vec3(0), "", "", "", 0, nullptr);
        return model ? model->GetComponent<ObjectControlManager>() : nullptr;
    }
    void Step() {
        for (ObjectControlManager* u : fighters)
            if (u) u->HP = 1000000;
        engine->Frame(1.0f / 30);
    }
    std::vector<ObjectControlManager*> fighters;
};

// Argument 0: the same frame without the units, for the harbour's own share.
void BM_UnitsFrame(benchmark::State& state) {
    Units field(state.range(0) != 0);
    for (int i = 0; i < 60; ++i) field.Step();  // legs under way, fights joined
    for (auto _ : state) field.Step();
    state.counters["per_unit"] = benchmark::Counter(
        double(kWanderers + kFighters),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UnitsFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
