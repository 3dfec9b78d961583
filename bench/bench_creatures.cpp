// Creatures round the player figure in the Harbour's wilds: one fixed step with 60 enemies of
// the four categories noticing, chasing and striking a figure that walks a circle among them,
// 60 prey standing in their triggers, and 20 arrows in the air. The counter is the step's time
// per creature.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "player/EnemyMoveAi.h"
#include "player/PlayerMoveAi.h"
#include "player/PreyMoveAi.h"
#include "player/Trajectory.h"
#include "shell/UiManager.h"

namespace {

constexpr int kEnemies = 60, kPrey = 60, kArrows = 20;
constexpr glm::vec3 kCentre{35, 2, 35};

struct Creatures : BenchGame {
    Creatures() : BenchGame("creatures") {
        Open("Map201", 2);
        UiManager::_Instance->CampOut();
        engine->RunFrames(1);
        figure = UiManager::_Instance->player.get();
        for (int i = 0; i < kEnemies + kPrey; ++i) {
            const float a = float(i) * 6.2831853f / float(kEnemies + kPrey);
            const float r = 4.0f + float(i % 5) * 1.5f;
            eng::Object* o = engine->scene().CreateObject(i < kEnemies ? "Enemy" : "Prey");
            o->SetLayer(21);
            o->SetPosition(kCentre + glm::vec3(std::cos(a) * r, 0, std::sin(a) * r));
            o->AddComponent<eng::CapsuleCollider>();
            auto* notice = o->AddComponent<eng::SphereCollider>();
            notice->isTrigger = true;
            notice->radius = 10;
            o->AddComponent<eng::Animator>();
            if (i < kEnemies) {
                auto* enemy = o->AddComponent<EnemyMoveAi>();
                enemy->Category = 1 + i % 4;
                enemy->RunSpeed = 2;
                enemy->Hp = 1000000;
                enemies.push_back(enemy);
            } else {
                o->AddComponent<PreyMoveAi>();
            }
        }
        engine->RunFrames(1);
    }
    // The figure's walk, the clips' events every half second, arrows kept in the air and the
    // figure's hit points kept up so that the fight never ends.
    void Step() {
        ++step;
        const float a = float(step) * 0.01f;
        figure->SetPosition(kCentre + glm::vec3(std::cos(a) * 3, 0, std::sin(a) * 3));
        if (step % 25 == 0)
            for (EnemyMoveAi* e : enemies) {
                e->SubtractHp();
                e->OutBusy();
            }
        if (engine->scene().FindComponents<Trajectory>().size() < size_t(kArrows))
            enemies[step % kEnemies]->IsArchery();
        UiManager::_Instance->PlayerRecord().Hp = 1000000;
        if (auto* move = figure->GetComponent<PlayerMoveAi>()) move->Hp = 1000000;
        engine->Frame(eng::Time::fixedDeltaTime());
    }
    eng::Object* figure = nullptr;
    std::vector<EnemyMoveAi*> enemies;
    int step = 0;
};

void BM_CreaturesFixedStep(benchmark::State& state) {
    Creatures wilds;
    for (int i = 0; i < 100; ++i) wilds.Step();  // arrows up, fights under way
    for (auto _ : state) wilds.Step();
    state.counters["per_creature"] =
        benchmark::Counter(double(kEnemies + kPrey), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreaturesFixedStep)->Unit(benchmark::kMillisecond);

}  // namespace
