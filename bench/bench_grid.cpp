// The terrain grid and the recycling list: loading and drawing the grid of a 129 x 129 terrain
// (k 8: 19 x 19 cell outlines), lighting one cell (a new 8 x 8 mesh with its normals), and one
// frame of a 1 000-item list scrolling by the finger with its 18 rows alive.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Terrain.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "shell/LoopList/TestList.h"
#include "world/MapGridManager.h"

namespace {

std::unique_ptr<eng::Engine> MakeEngine(const char* name) {
    eng::EngineOptions o;
    o.assetsDir = HOMESTEAD_ASSETS_DIR;
    o.dataDir = std::filesystem::temp_directory_path() / name;
    return std::make_unique<eng::Engine>(o);
}

MapGridManager* Lot(eng::Engine& engine, int resolution) {
    eng::TerrainData d;
    d.resolution = resolution;
    d.sizeX = d.sizeZ = 0.5f * float(resolution);
    for (int z = 0; z < resolution; ++z)
        for (int x = 0; x < resolution; ++x) d.heights.push_back(0.3f + 0.001f * float(x + z));
    auto object = std::make_unique<eng::Object>("GroundGrid");
    object->AddComponent<eng::Terrain>()->SetData(std::move(d));
    auto* grid = object->AddComponent<MapGridManager>();
    engine.scene().Add(std::move(object));
    engine.Frame(1.0f / 30);
    return grid;
}

void BM_LoadMap129(benchmark::State& state) {
    auto engine = MakeEngine("homestead-bench-grid");
    MapGridManager* grid = Lot(*engine, 129);
    for (auto _ : state) {
        grid->LoadMap();
        engine->scene().RunDestruction();  // the lines it replaced
    }
    state.counters["lines"] = double(grid->gameObject()->childCount());
}
BENCHMARK(BM_LoadMap129)->Unit(benchmark::kMicrosecond);

void BM_HighlightOneCell(benchmark::State& state) {
    auto engine = MakeEngine("homestead-bench-grid");
    MapGridManager* grid = Lot(*engine, 129);
    const glm::vec3 cell(30.2f, 0, 20.7f);
    for (auto _ : state) {
        grid->meshCaches.clear();
        grid->CreatMesh(cell);
    }
    benchmark::DoNotOptimize(grid->CurrenMesh());
}
BENCHMARK(BM_HighlightOneCell)->Unit(benchmark::kMicrosecond);

// A list of 1 000 items, each row showing its item's number.
class ThousandList : public TestList {
    ENG_SCRIPT(ThousandList, TestList)
public:
    void getData() override { preList.assign(1000, Book{}); }
};

void BM_ListFrameWhileScrolling(benchmark::State& state) {
    auto engine = MakeEngine("homestead-bench-list");
    eng::Screen::SetSize(1280, 720);
    eng::Scene& scene = engine->scene();
    eng::Object* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::EventSystem::Of(*engine);
    auto panel = std::make_unique<eng::Object>("Panel");
    auto* rect = panel->AddComponent<eng::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {580, 600};
    auto bg = std::make_unique<eng::Object>("Bg");
    bg->AddComponent<eng::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    bg->GetComponent<eng::RectTransform>()->Stretch();
    auto holder = std::make_unique<eng::Object>("Items");
    holder->AddComponent<eng::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    holder->GetComponent<eng::RectTransform>()->Stretch();
    auto* list = holder->AddComponent<ThousandList>();
    list->scrollView = "LoopList";
    list->pre = "LoopListItem";
    eng::Object* p = scene.Add(std::move(panel), canvas);
    eng::Object* b = scene.Add(std::move(bg), p);
    // The list's own object goes live after its scroll view is under it.
    auto t = engine->resources().LoadTemplate("LoopList");
    t->Instantiate(scene, engine->resources(), holder.get());
    scene.Add(std::move(holder), b);
    engine->Frame(1.0f / 30);
    list->Init();
    // Strokes of 480 pixels, upward until every item has had a row, then back down.
    float step = 12;
    glm::vec2 at(640, 100);
    eng::Input::PressFinger(0, at);
    engine->Frame(1.0f / 30);
    for (auto _ : state) {
        if (at.y > 560 || at.y < 80) {
            eng::Input::ReleaseFinger(0, at);
            engine->Frame(1.0f / 30);
            if ((step > 0 && list->count >= 1000) || (step < 0 && list->count <= 18)) step = -step;
            at.y = step > 0 ? 100.0f : 540.0f;
            eng::Input::PressFinger(0, at);
            engine->Frame(1.0f / 30);
        }
        at.y += step;
        eng::Input::MoveFinger(0, at);
        engine->Frame(1.0f / 30);
    }
    state.counters["rows"] = double(list->content->childCount());
    state.counters["count"] = double(list->count);
}
BENCHMARK(BM_ListFrameWhileScrolling)->Unit(benchmark::kMicrosecond);

}  // namespace
