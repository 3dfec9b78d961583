// One headless frame of the home with the HUD open and every widget of it showing: all 24 star
// levels, both room arrows, the badges, the unlock button and the guide pointer; and the same
// frame with the redraws a busy moment asks of the HUD (a coin payment, energy, room labels).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "guests/CoinTools.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "progression/EquipPanel/EquipPanelCtrl.h"
#include "progression/EquipPanel/EquipPanelManager.h"
#include "shell/DataManager.h"
#include "shell/SlotBuilder.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"

namespace {

struct HomeWithHud {
    std::filesystem::path dir;
    std::unique_ptr<eng::Engine> engine;

    HomeWithHud() {
        dir = std::filesystem::temp_directory_path() /
              ("homestead-bench-hud-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        Tools::AccountStr.clear();
        eng::EngineOptions o;
        o.assetsDir = HOMESTEAD_ASSETS_DIR;
        o.dataDir = dir;
        engine = std::make_unique<eng::Engine>(o);
        engine->scenes().LoadScene("Initiate");
        engine->RunFrames(1);
        DataManager& dm = *DataManager::_Instance;
        dm.Curret.Choose(0);
        dm.Curret->AcctonDataId = 1;
        ::Data& slot = dm.Curret->AcctonData.at(0);
        slot.Type = 1;
        slot.AcctonArchive.assign(1, ::Archive{});
        for (const ::MapReB& row : dm.mapreb)
            slot.completed.push_back({row.Id, row.NpcId, row.State});
        ::Archive& r = slot.AcctonArchive[0];
        r.Kqlx = 1;
        r.NBuId = 3;  // the guide pointer and the order timer are up
        r.RoomId = 3;
        r.Lxpp = 24;
        r.PlayerPower = 100;
        engine->scenes().LoadScene("Main");
        engine->RunFrames(2);
        MainPanelCtrl& ctrl = Ctrl();
        ctrl.ShowMn();
        if (ctrl.Bhd) ctrl.Bhd->SetActive(true);
        if (ctrl.Mxd) ctrl.Mxd->SetActive(true);
        if (MainPanelView* view = ctrl.MainPanelmanager->MainPanelview.get(); view && view->OpBtn)
            view->OpBtn->gameObject()->SetActive(true);
    }
    ~HomeWithHud() {
        engine.reset();
        Tools::AccountStr.clear();
        std::filesystem::remove_all(dir);
    }
    MainPanelCtrl& Ctrl() { return *UiManager::_Instance->MainPanelManager->MainPanelctrl; }
};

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

}  // namespace
