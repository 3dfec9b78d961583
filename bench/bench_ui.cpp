// Routing pointer input through a canvas of about 500 widgets: 50 panels of a button with a label
// and 8 icons, the tap landing on the last panel's button (the topmost, found first) and on the
// first panel's (found after testing everything above it).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

eng::Object* Widget(eng::Scene& scene, eng::Object* parent, glm::vec2 at, glm::vec2 size) {
    eng::Object* o = scene.CreateObject("W", parent);
    auto* rt = o->AddComponent<eng::RectTransform>();
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    o->AddComponent<eng::Image>();
    return o;
}

struct Canvas500 {
    std::unique_ptr<eng::Engine> engine;
    int clicks = 0;

    Canvas500() {
        eng::EngineOptions o;
        o.assetsDir = o.dataDir = std::filesystem::temp_directory_path() / "homestead-bench-ui";
        engine = std::make_unique<eng::Engine>(o);
        eng::Scene& scene = engine->scene();
        eng::Object* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        for (int p = 0; p < 50; ++p) {
            eng::Object* panel =
                Widget(scene, canvas, {float(p % 10) * 20, float(p / 10) * 20}, {400, 300});
            eng::Object* btn = Widget(scene, panel, {0, 0}, {120, 60});
            btn->AddComponent<eng::Button>()->AddListener([this] { ++clicks; });
            scene.CreateObject("Label", btn)->AddComponent<eng::Text>()->text = "Go";
            for (int i = 0; i < 8; ++i)
                Widget(scene, panel, {-150.0f + float(i) * 40, 100}, {30, 30});
        }
        eng::EventSystem::Of(*engine);
    }
};

void TapOnce(Canvas500& c, glm::vec2 at) {
    eng::Input::PressFinger(0, at);
    eng::EventSystem::Of(*c.engine).Process();
    eng::Input::ReleaseFinger(0, at);
    eng::EventSystem::Of(*c.engine).Process();
}

void BM_TapTopmostOf500Widgets(benchmark::State& state) {
    Canvas500 c;
    glm::vec2 at{640 + 9 * 20, 360 + 4 * 20};  // the last panel's button
    for (auto _ : state) TapOnce(c, at);
    benchmark::DoNotOptimize(c.clicks);
}
BENCHMARK(BM_TapTopmostOf500Widgets);

void BM_RaycastBottomOf500Widgets(benchmark::State& state) {
    Canvas500 c;
    // A point only the first panel covers: every later panel is tested on the way down.
    glm::vec2 at{640 - 190, 360 - 140};
    for (auto _ : state) benchmark::DoNotOptimize(eng::EventSystem::Of(*c.engine).RaycastUI(at));
}
BENCHMARK(BM_RaycastBottomOf500Widgets);

}  // namespace
