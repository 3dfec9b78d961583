#pragma once
// The home in "Main" with the HUD open and every widget of it showing: all 24 star levels, both
// room arrows, the badges, the unlock button and the guide pointer; for benchmarks of what the
// player does there.

#include "BenchGame.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "platform/ui/Button.h"
#include "shell/UiManager.h"

struct HomeWithHud : BenchGame {
    // `orderSlots` cards fit in the HUD's order row. The slot has played its opening cutscene
    // unless `opening`, so the home opens with the cutscene playing and the HUD hidden.
    explicit HomeWithHud(int orderSlots = 3, bool opening = false) : BenchGame("hud", opening) {
        ::Archive& r = Record();
        r.Kqlx = 1;
        r.NBuId = 3;  // the guide pointer and the order timer are up
        r.RoomId = 3;
        r.Lxpp = 24;
        r.PlayerPower = 100;
        r.MCar = orderSlots;
        Open("Main", 2);
        MainPanelCtrl& ctrl = Ctrl();
        ctrl.ShowMn();
        if (ctrl.Bhd) ctrl.Bhd->SetActive(true);
        if (ctrl.Mxd) ctrl.Mxd->SetActive(true);
        if (MainPanelView* view = ctrl.MainPanelmanager->MainPanelview.get(); view && view->OpBtn)
            view->OpBtn->gameObject()->SetActive(true);
    }
    MainPanelCtrl& Ctrl() { return *UiManager::_Instance->MainPanelManager->MainPanelctrl; }
};
