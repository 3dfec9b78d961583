// One frame of 10 000 scripted objects: the cost of the frame loop itself (update dispatch, fixed
// steps, timed callbacks, routines) before any game content.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Script.h"

namespace {

// Times engine frames over 10,000 children of one root, each turning per frame, shifting per fixed
// step, and keeping a repeating call and an endless routine pending. Creating them and the two
// frames that get them started stay outside the timed loop.
class Spinner : public eng::Script {
    ENG_SCRIPT(Spinner, eng::Script)
    void Start() override {
        // The objects start together, so their pulses fall due in the same frame, about every 15th
        // at 1/30 s.
        InvokeRepeating("Pulse", 0.5f, 0.5f);
        StartRoutine(Breathe());
    }
    void Update() override { object()->Rotate({0, 90 * eng::Time::deltaTime(), 0}); }
    void FixedUpdate() override { object()->Translate({0.01f, 0, 0}); }
    void Pulse() { ++pulses; }
    ENG_METHODS(Pulse)
    eng::Routine Breathe() {
        for (;;) co_await eng::WaitSeconds(1.0f);
    }
    int pulses = 0;
};

void BM_FrameOf10000ScriptedObjects(benchmark::State& state) {
    eng::EngineOptions options;
    options.assetsDir = std::filesystem::temp_directory_path();
    options.dataDir = std::filesystem::temp_directory_path() / "homestead-bench";
    eng::Engine engine(options);
    eng::Object* root = engine.scene().CreateObject("Root");
    for (int i = 0; i < 10'000; ++i)
        engine.scene().CreateObject("S" + std::to_string(i), root)->AddComponent<Spinner>();
    engine.RunFrames(2);
    // With 0.02 s fixed steps, three of these frames share five FixedUpdate rounds.
    for (auto _ : state) engine.Frame(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_FrameOf10000ScriptedObjects)->Unit(benchmark::kMillisecond);

}  // namespace
