// One headless frame of the home with the HUD open and every widget of it showing (HomeWithHud);
// the same frame with the redraws a busy moment asks of the HUD (a coin payment, energy, room
// labels); the home's frame while the opening cutscene plays; opening the tool panel; drawing a
// full page of the pack and a full tab of the production list.
#include <benchmark/benchmark.h>

#include "HomeWithHud.h"
#include "guests/CoinTools.h"
#include "items/MakePanel/MakePanelCtrl.h"
#include "items/MakePanel/MakePanelManager.h"
#include "items/PackPanel/PackPanelCtrl.h"
#include "items/PackPanel/PackPanelManager.h"
#include "items/PackPanel/PackPanelView.h"
#include "platform/scene/Object.h"
#include "progression/EquipPanel/EquipPanelCtrl.h"
#include "progression/EquipPanel/EquipPanelManager.h"
#include "shell/SlotBuilder.h"

namespace {

void BM_HomeFrameWithTheHud(benchmark::State& state) {
    HomeWithHud home;
    for (auto _ : state) home.engine->Frame(1.0f / 30.0f);
}
BENCHMARK(BM_HomeFrameWithTheHud)->Unit(benchmark::kMicrosecond);

void BM_HomeFrameWithHudRedraws(benchmark::State& state) {
    HomeWithHud home;
    MainPanelCtrl& ctrl = home.Ctrl();
    for (auto _ : state) {
        Tools::BoNShow(5);
        Tools::BoTShow(3);
        ctrl.AbbEpN(1);
        ctrl.TimeEp();
        ctrl.Rmap();
        ctrl.XingShow();
        home.engine->Frame(1.0f / 30.0f);
    }
}
BENCHMARK(BM_HomeFrameWithHudRedraws)->Unit(benchmark::kMicrosecond);

// The same home while its opening cutscene plays (bubbles, walks, the camera's glides, the
// villagers it brings); the home is opened again, outside the timing, whenever it ends.
void BM_HomeFrameDuringTheOpeningCutscene(benchmark::State& state) {
    HomeWithHud home(3, true);
    eng::Engine& engine = *home.engine;
    for (auto _ : state) {
        engine.Frame(1.0f / 30.0f);
        if (engine.scene().Find("Opening")) continue;
        state.PauseTiming();
        UiManager::_Instance->playerdata->PlayerPlot.clear();
        engine.scenes().LoadScene("Main");
        engine.RunFrames(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomeFrameDuringTheOpeningCutscene)->Unit(benchmark::kMicrosecond);

// Opening the tool enhancement panel on a block of four owned tools: the rows, then a tool below
// the top level (the present and next star strips) and one at it (the max strip), and closing.
void BM_OpenToolPanel(benchmark::State& state) {
    HomeWithHud home;
    UiManager& hub = *UiManager::_Instance;
    SlotBuilder::FillLists(*hub.playerdata, *DataManager::_Instance);
    const int levels[EquipPanelCtrl::kToolsPerBlock] = {5, 10, 15, EquipPanelCtrl::kTopLevel};
    for (int k = 0; k < EquipPanelCtrl::kToolsPerBlock; ++k)
        hub.playerdata->AcctonTool.at(size_t(k)).Lv = levels[k];
    for (auto _ : state) {
        hub.InitEquipPanel();
        EquipPanelCtrl& ctrl = *hub.EquipPanelManager->EquipPanelctrl;
        ctrl.Refresh(0, 0);
        ctrl.EquipRefresh(1, levels[1], 0);
        ctrl.EquipRefresh(3, levels[3], 0);
        ctrl.Back();
        state.PauseTiming();
        home.engine->Frame(1.0f / 30.0f);  // the rows and stars of this opening are destroyed
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToolPanel)->Unit(benchmark::kMicrosecond);

// The pack's first page with every one of its rows held: the old rows go, twenty are made from
// the template with their counts, icons and names, and the frame that follows lays them out and
// destroys the old ones.
void BM_DrawAFullPackPage(benchmark::State& state) {
    HomeWithHud home;
    UiManager& hub = *UiManager::_Instance;
    SlotBuilder::FillLists(*hub.playerdata, *DataManager::_Instance);
    auto& pack = hub.playerdata->AcctonProp;
    for (int p = 0; p < PackPanelCtrl::kPageRows && p < int(pack.size()); ++p)
        pack[size_t(p)].Quantity = 7 + p;
    hub.InitPackPanel();
    PackPanelCtrl& ctrl = *hub.PackPanelManager->PackPanelctrl;
    for (auto _ : state) {
        ctrl.RefreshTwo();
        home.engine->Frame(1.0f / 30.0f);
    }
    PackPanelView& view = *hub.PackPanelManager->PackPanelview;
    state.counters["rows"] = view.Content ? double(view.Content->childCount()) : 0;
}
BENCHMARK(BM_DrawAFullPackPage)->Unit(benchmark::kMicrosecond);

// A full tab of the production list (twenty unlocked recipes) drawn, and the frame that follows
// with it open over the HUD, which destroys the old rows.
void BM_DrawAFullRecipeTab(benchmark::State& state) {
    HomeWithHud home;
    UiManager& hub = *UiManager::_Instance;
    SlotBuilder::FillLists(*hub.playerdata, *DataManager::_Instance);
    for (::TrackP& recipe : hub.playerdata->mytrack) recipe.Num = 1;
    hub.InitMakePanel();
    MakePanelCtrl& ctrl = *hub.MakePanelManager->MakePanelctrl;
    for (auto _ : state) {
        ctrl.Refresh(2);
        home.engine->Frame(1.0f / 30.0f);
    }
}
BENCHMARK(BM_DrawAFullRecipeTab)->Unit(benchmark::kMicrosecond);

}  // namespace
