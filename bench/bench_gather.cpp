// Gathering in the Harbour's wilds: one fixed step with 300 resources standing, 40 dropped
// objects hopping out of a tree and the figure busy with a timed work on another; reported per
// dropped object as well as per step, and beside the same step without drops.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "player/BotanyInteraction.h"
#include "player/DropEnemy.h"
#include "player/LootTools.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/SlotBuilder.h"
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
        SlotBuilder::FillLists(Slot(), *DataManager::_Instance);  // the talents the work needs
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
    // The figure chopping a tree that never runs out (and throws nothing, so the drops stay
    // 40): the timed work's bar runs over it and its clip loops, one use every 4 s.
    void StartTimedWork() {
        UiManager& hub = *UiManager::_Instance;
        hub.PlayerRecord().PlayerPower = 1000000;
        PlayerMoveAi* figure = hub.player->GetComponent<PlayerMoveAi>();
        const glm::vec3 here{10, 2, 80};
        figure->gameObject()->SetPosition(here);
        eng::Object* tree =
            Tools::GenerateTWO(0, kTree, here + glm::vec3(0.5f, 0, 0), 0, 0, 0, "", "", "", 0);
        auto* res = tree->GetComponent<BotanyInteraction>();
        res->TimesNumber = -1;
        res->ACC.DropNpc = 0;
        engine->RunFrames(1);
        figure->FindEB();
        figure->PlayerWork();
        engine->RunFrames(1);
        working = bool(hub.ReadPanel);
    }
    void ThrowDrops(int drops) {
        for (DropEnemy* old : engine->scene().FindComponents<DropEnemy>())
            eng::Destroy(old->gameObject());
        for (int i = 0; i < drops; ++i) Tools::DropAllHop(kBenchGroup, *source);
        engine->RunFrames(1);  // they start
    }
    eng::Object* source = nullptr;
    bool working = false;
};

// Arg: the drops kept hopping (0 for the step without them, to compare).
void BM_GatherFixedStep(benchmark::State& state) {
    const int drops = int(state.range(0));
    Grove grove;
    int step = 0;
    for (auto _ : state) {
        if (step++ % (kHopSteps - 1) == 0) {
            state.PauseTiming();
            grove.ThrowDrops(drops);
            state.ResumeTiming();
        }
        grove.engine->Frame(eng::Time::fixedDeltaTime());
    }
    if (!grove.working) state.SkipWithError("the timed work did not start");
    if (drops > 0)
        state.counters["per_drop"] = benchmark::Counter(
            drops, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GatherFixedStep)->Arg(0)->Arg(kDrops)->Unit(benchmark::kMillisecond);

}  // namespace
