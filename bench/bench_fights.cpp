// A fight's load in the Harbour's wilds: one fixed step (and its frame) with 100 arrows in flight
// and 30 damage numbers rising, reported per projectile, beside the same step with neither. The
// flights are long and the numbers' stops far up, so none ends while it is measured.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "platform/core/Time.h"
#include "player/CombatTools.h"
#include "player/SubtractHpMove.h"
#include "player/Trajectory.h"

namespace {

constexpr int kProjectiles = 100;
constexpr int kNumbers = 30;
constexpr float kFarAway = 1e6f;

struct Fight : BenchGame {
    explicit Fight(bool loaded) : BenchGame("fights") {
        Open("Map201", 2);
        if (!loaded) return;
        for (int i = 0; i < kProjectiles; ++i) {
            eng::Object* arrow = eng::Instantiate("Obj/Npc/jian");
            const glm::vec3 from{float(i % 10) * 3, 40, float(i / 10) * 3};
            arrow->SetPosition(from);
            auto* flight = arrow->AddComponent<Trajectory>();
            flight->Type = i % 4 + 1;
            flight->Pos = from + glm::vec3(0, 0, kFarAway);
            flight->Init();
            flight->iskai = true;
        }
        for (int i = 0; i < kNumbers; ++i) Tools::SubtractHp({float(i), 40, -5}, i, i % 2);
        engine->RunFrames(1);
        for (SubtractHpMove* number : engine->scene().FindComponents<SubtractHpMove>())
            number->des.y = kFarAway;
    }
};

void BM_FightFixedStep(benchmark::State& state) {
    const bool loaded = state.range(0) != 0;
    Fight fight(loaded);
    for (auto _ : state) fight.engine->Frame(eng::Time::fixedDeltaTime());
    if (loaded)
        state.counters["perProjectile"] =
            benchmark::Counter(double(state.iterations()) * kProjectiles,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// 0: the wilds alone; 1: with the projectiles and numbers.
BENCHMARK(BM_FightFixedStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
