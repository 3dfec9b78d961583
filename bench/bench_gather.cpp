// Gathering in the Harbour's wilds: one fixed step with 300 resources standing, 40 dropped
// objects hopping out of a tree and the figure busy with a timed work on another; reported per
// dropped object as well as per step.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "player/BotanyInteraction.h"
#include "player/DropEnemy.h"
#include "player/LootTools.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/UiManager.h"
#include "world/SpawnTools.h"

namespace {

constexpr int kResources = 300;
constexpr int kDrops = 40;
constexpr int kTree = 9114, kRock = 9116;
constexpr int kHopSteps = 15;  // a hop lasts 0.3 s
constexpr int kBenchGroup = 990;

struct Grove : BenchGame {
    Grove() : BenchGame("gather") {
        Open("Map201", 2);
        for (int i = 0; i < kResources; ++i)
            Tools::GenerateTWO(0, i % 2 ? kTree : kRock,
                               {float(i % 20) * 3.0f, 2, 20 + float(i / 20) * 3.0f}, 0, 0, 0, "",
                               "", "", 0);
        DataManager::_Instance->dropnpc.push_back(
            {.Id = kBenchGroup, .Type = 1, .Ratio = 10000, .NpcId = 9119});
        source = engine->scene().CreateObject("Source");
        source->SetPosition({30, 2, 10});
        UiManager::_Instance->CampOut();
        engine->RunFrames(1);
        StartTimedWork();
    }
    // The figure on a tree with its work bool held, as a timed work loops its clip.
    void StartTimedWork() {
        PlayerMoveAi* figure = UiManager::_Instance->player->GetComponent<PlayerMoveAi>();
        eng::Object* tree =
            Tools::GenerateTWO(0, kTree, figure->gameObject()->position(), 0, 0, 0, "", "", "", 0);
        figure->go = tree;
        figure->isBusy = true;
        if (eng::Animator* body = figure->BodyAnimator()) body->SetBool("Chop", true);
    }
    void ThrowDrops() {
        for (DropEnemy* old : engine->scene().FindComponents<DropEnemy>())
            eng::Destroy(old->gameObject());
        for (int i = 0; i < kDrops; ++i) Tools::DropAllHop(kBenchGroup, *source);
        engine->RunFrames(1);  // they start
    }
    eng::Object* source = nullptr;
};

void BM_GatherFixedStep(benchmark::State& state) {
    Grove grove;
    int step = 0;
    for (auto _ : state) {
        if (step++ % (kHopSteps - 1) == 0) {
            state.PauseTiming();
            grove.ThrowDrops();
            state.ResumeTiming();
        }
        grove.engine->Frame(eng::Time::fixedDeltaTime());
    }
    state.counters["per_drop"] = benchmark::Counter(
        kDrops, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GatherFixedStep)->Unit(benchmark::kMillisecond);

}  // namespace
