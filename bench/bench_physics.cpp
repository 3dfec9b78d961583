// One fixed physics step over 2 000 colliders laid out like a busy home map: the ground, 1 600
// buildings with their trigger footprints, 300 walking figures with bodies and 100 creatures'
// trigger ranges; 300 of them move every step. Also the downward sphere cast of a placement check.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// Map builds the scene once, untimed, and keeps the walkers so that the step benchmark can move
// them. That benchmark shifts every walker and then calls Step directly, so no other work of a
// frame is timed. The cast benchmark leaves the scene still and sweeps a sphere over it instead.
// Both build the Map before they ask for the current physics.
struct Map {
    eng::Engine engine;
    std::vector<eng::Object*> walkers;

    // Static because it is called while the engine member is still being constructed.
    static eng::EngineOptions Options() {
        eng::EngineOptions o;
        o.assetsDir = std::filesystem::temp_directory_path();
        o.dataDir = std::filesystem::temp_directory_path() / "homestead-bench";
        return o;
    }

    Map() : engine(Options()) {
        auto& scene = engine.scene();
        auto* ground = scene.CreateObject("Ground");
        ground->SetLayer(9);
        ground->SetPosition({100, -0.5f, 100});
        // The box is 1 high and centred at -0.5, so its top lies at y = 0; the heights below are
        // chosen to rest on that.
        ground->AddComponent<eng::BoxCollider>()->size = {220, 1, 220};
        for (int i = 0; i < 800; ++i) {  // buildings and their footprints: 1 600 colliders
            // Rows of 40, 5 apart in x and 10 apart in z: i = 45 stands at (25, 1, 10).
            glm::vec3 at{float(i % 40) * 5.0f, 1, float(i / 40) * 10.0f};
            auto* house = scene.CreateObject("House");
            house->SetLayer(16);
            house->SetPosition(at);
            house->AddComponent<eng::BoxCollider>()->size = {2, 2, 2};
            auto* pad = scene.CreateObject("BuildingSize", house);
            // Relative to the house at y = 1, this puts the pad's centre at 0.025; being 0.05
            // thick, it lies exactly on the ground.
            pad->SetLocalPosition({0, -0.975f, 0});
            auto* box = pad->AddComponent<eng::BoxCollider>();
            box->isTrigger = true;
            box->size = {3, 0.05f, 3};
        }
        for (int i = 0; i < 300; ++i) {
            auto* w = scene.CreateObject("Guest");
            w->SetLayer(22);
            // The 2.5 starts each walker midway between two columns of houses, which stand at
            // multiples of 5.
            w->SetPosition({float(i % 20) * 10.0f + 2.5f, 1, float(i / 20) * 13.0f + 5});
            w->AddComponent<eng::Rigidbody>();
            w->AddComponent<eng::CapsuleCollider>();
            walkers.push_back(w);
        }
        // 99 brings the total to 2000: 1 ground, 1600 for the buildings, 300 walkers and these.
        for (int i = 0; i < 99; ++i) {
            auto* e = scene.CreateObject("Enemy");
            e->SetLayer(21);
            e->SetPosition({float(i % 10) * 20.0f, 1, float(i / 10) * 20.0f});
            auto* range = e->AddComponent<eng::SphereCollider>();
            range->isTrigger = true;
            range->radius = 4;
        }
        engine.RunFrames(2);
    }
};

void BM_FixedStepOf2000Colliders(benchmark::State& state) {
    Map map;
    auto& physics = eng::Physics::Current();
    float dx = 0.1f;
    for (auto _ : state) {
        for (auto* w : map.walkers) w->Translate({dx, 0, 0});
        // The sign flips each step, so walkers swing between two spots 0.1 apart and the layout
        // stays the same however many rounds run.
        dx = -dx;
        physics.Step();
    }
    state.counters["colliders"] = double(physics.colliderCount());
    state.counters["contacts"] = double(physics.contactCount());
}
BENCHMARK(BM_FixedStepOf2000Colliders)->Unit(benchmark::kMicrosecond);

void BM_PlacementSphereCast(benchmark::State& state) {
    Map map;
    auto& physics = eng::Physics::Current();
    // Brings the colliders up to their objects' positions before the casts; once is enough, as
    // nothing moves in the loop.
    physics.SyncTransforms();
    float x = 0;
    for (auto _ : state) {
        x = x > 190 ? 0 : x + 1.3f;
        // From y = 20 a sphere of radius 1.8 meets the ground after 18.2, well within the 50
        // allowed. This mask takes in the ground's layer 9, the next one the houses' layer 16;
        // walkers and creatures are in neither.
        auto ground =
            physics.SphereCast({x, 20, 37}, 1.8f, {0, -1, 0}, 50, eng::LayerMask::Range(9, 11));
        auto blocker =
            physics.SphereCast({x, 20, 37}, 1.8f, {0, -1, 0}, 50, eng::LayerMask::Range(12, 19));
        benchmark::DoNotOptimize(ground);
        benchmark::DoNotOptimize(blocker);
    }
}
BENCHMARK(BM_PlacementSphereCast)->Unit(benchmark::kMicrosecond);

}  // namespace
