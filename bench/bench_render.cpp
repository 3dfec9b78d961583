// The draw time of one frame of a busy scene on the software renderer, off-screen: 300 shaded
// shapes of every kind in front of the main camera and a canvas of 100 widgets (buttons with
// images and labels, texts). The window draws the same frame on a
// display; at 60 frames a second a frame has 16.7 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "platform/core/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/Shape.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kKinds[] = {"box", "cylinder", "sphere", "quad"};

void BuildWorld(eng::Scene& scene, int shapes) {
    eng::Object* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 12, -20});
    cam->SetEulerAngles({30, 0, 0});
    scene.CreateObject("Sun")->AddComponent<eng::Light>();
    for (int i = 0; i < shapes; ++i) {
        eng::Object* o = scene.CreateObject("S" + std::to_string(i));
        o->SetPosition({float(i % 20) * 2.0f - 20.0f, 0.0f, float(i / 20) * 2.0f});
        o->SetEulerAngles({0, float(i * 17 % 90), 0});
        auto* s = o->AddComponent<eng::Shape>();
        s->kind = kKinds[i % 4];
        s->sizeX = 1.2f, s->sizeY = 1.0f + float(i % 3), s->sizeZ = 1.2f;
        s->r = float(i % 7) / 7.0f, s->g = 0.6f, s->b = float(i % 5) / 5.0f;
    }
}

// 50 buttons (image + label), each a widget with a text child: 100 widgets.
void BuildCanvas(eng::Scene& scene) {
    eng::Object* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    for (int i = 0; i < 50; ++i) {
        eng::Object* b = scene.CreateObject("Btn" + std::to_string(i), canvas);
        auto* rt = b->AddComponent<eng::RectTransform>();
        rt->anchoredPosition = {float(i % 10) * 120.0f - 540.0f, float(i / 10) * 70.0f - 150.0f};
        rt->sizeDelta = {110, 60};
        b->AddComponent<eng::Image>()->sprite = "UI/Btn" + std::to_string(i);
        b->AddComponent<eng::Button>();
        eng::Object* label = scene.CreateObject("Text", b);
        label->AddComponent<eng::RectTransform>()->sizeDelta = {110, 60};
        label->AddComponent<eng::Text>()->text = "Item " + std::to_string(i);
    }
}

void BM_DrawFrameOf300ShapesAnd100Widgets(benchmark::State& state) {
    eng::EngineOptions options;
    options.assetsDir = std::filesystem::temp_directory_path();
    options.dataDir = std::filesystem::temp_directory_path() / "homestead-bench";
    eng::Engine engine(options);
    BuildWorld(engine.scene(), 300);
    BuildCanvas(engine.scene());
    engine.RunFrames(1);
    eng::OffscreenTarget target(1280, 720);
    for (auto _ : state) target.Draw(engine);
    state.counters["faces"] = target.facesDrawn();
}
BENCHMARK(BM_DrawFrameOf300ShapesAnd100Widgets)->Unit(benchmark::kMillisecond);

// The demo played to the home; false when it could not be.
bool PlayDemo(eng::Engine& engine, HeadlessRunner& runner) {
    if (!BootGame(engine)) return false;
    auto commands = ReadPlayScript(std::string(HOMESTEAD_ASSETS_DIR) + "/demo.play", nullptr);
    return commands && runner.Play(*commands) == 0;
}

void ShowAll(eng::Object& o) {
    o.SetActive(true);
    for (size_t i = 0; i < o.childCount(); ++i) ShowAll(*o.child(i));
}

// The game's own busiest picture: the home after the demo's start-up, with the HUD over it.
void BM_DrawFrameOfTheHome(benchmark::State& state) {
    eng::EngineOptions options;
    options.assetsDir = HOMESTEAD_ASSETS_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "homestead-bench-home";
    std::filesystem::remove_all(options.dataDir);
    eng::Engine engine(options);
    std::ostringstream printed;
    HeadlessRunner runner(engine, printed);
    if (!PlayDemo(engine, runner)) return state.SkipWithError("demo did not play");
    eng::OffscreenTarget target(1280, 720);
    for (auto _ : state) target.Draw(engine);
    state.counters["faces"] = target.facesDrawn();
}
BENCHMARK(BM_DrawFrameOfTheHome)->Unit(benchmark::kMillisecond);

// The same home with every widget of the HUD showing: all stars, badges, the unlock button and
// every button's icon.
void BM_DrawFrameOfTheHomeWithTheWholeHud(benchmark::State& state) {
    eng::EngineOptions options;
    options.assetsDir = HOMESTEAD_ASSETS_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "homestead-bench-hud-all";
    std::filesystem::remove_all(options.dataDir);
    eng::Engine engine(options);
    std::ostringstream printed;
    HeadlessRunner runner(engine, printed);
    if (!PlayDemo(engine, runner)) return state.SkipWithError("demo did not play");
    eng::Object* hud = engine.scene().Find("Canvas/MainPanel");
    if (!hud) return state.SkipWithError("no HUD");
    ShowAll(*hud);
    eng::OffscreenTarget target(1280, 720);
    for (auto _ : state) target.Draw(engine);
    state.counters["faces"] = target.facesDrawn();
}
BENCHMARK(BM_DrawFrameOfTheHomeWithTheWholeHud)->Unit(benchmark::kMillisecond);

}  // namespace
