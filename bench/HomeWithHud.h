#pragma once
// The home in "Main" with the HUD open and every widget of it showing: all 24 star levels, both
// room arrows, the badges, the unlock button and the guide pointer; for benchmarks of what the
// player does there.

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "shell/DataManager.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"

struct HomeWithHud {
    std::filesystem::path dir;
    std::unique_ptr<eng::Engine> engine;

    // `orderSlots` cards fit in the HUD's order row. The slot has played its opening cutscene
    // unless `opening`, so the home opens with the cutscene playing and the HUD hidden.
    explicit HomeWithHud(int orderSlots = 3, bool opening = false) {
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
        if (!opening) slot.PlayerPlot = {{.ID = 1}};
        for (const ::MapReB& row : dm.mapreb)
            slot.completed.push_back({row.Id, row.NpcId, row.State});
        ::Archive& r = slot.AcctonArchive[0];
        r.Kqlx = 1;
        r.NBuId = 3;  // the guide pointer and the order timer are up
        r.RoomId = 3;
        r.Lxpp = 24;
        r.PlayerPower = 100;
        r.MCar = orderSlots;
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
