// The player figure in the Harbour's wilds among 500 world objects on the two layers it picks
// from: one fixed step of the scene with the figure in it, and one pick of what lies under it
// (two sphere casts down from height 30), which runs inside one tap.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerMoveAi.h"
#include "shell/UiManager.h"

namespace {

struct Wilds : BenchGame {
    Wilds() : BenchGame("figure") {
        Open("Map201", 2);
        for (int i = 0; i < 500; ++i) {
            eng::Object* o = engine->scene().CreateObject("Thing");
            o->SetLayer(i % 2 ? 22 : 21);
            o->SetTag(i % 2 ? "Build" : "Enemy");
            o->SetPosition({float(i % 25) * 2.6f, 2, float(i / 25) * 3.2f});
            o->AddComponent<eng::BoxCollider>();
        }
        UiManager::_Instance->CampOut();
        engine->RunFrames(1);
        figure = UiManager::_Instance->player->GetComponent<PlayerMoveAi>();
    }
    PlayerMoveAi* figure = nullptr;
};

void BM_FigureFixedStep(benchmark::State& state) {
    Wilds wilds;
    for (auto _ : state) wilds.engine->Frame(eng::Time::fixedDeltaTime());
}
BENCHMARK(BM_FigureFixedStep)->Unit(benchmark::kMillisecond);

void BM_FigurePick(benchmark::State& state) {
    Wilds wilds;
    for (auto _ : state) {
        wilds.figure->FindEB();
        benchmark::DoNotOptimize(wilds.figure->go.get());
    }
}
BENCHMARK(BM_FigurePick)->Unit(benchmark::kMicrosecond);

}  // namespace
