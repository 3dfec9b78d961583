#include "home/MainPanel/MainPanelCtrl.h"

#include <stdexcept>

#include "platform/core/Checked.h"
#include "platform/scene/Registry.h"
#include "shell/DataManager.h"
#include "shell/UiManager.h"

ENG_REGISTER(MainPanelCtrl)

::Archive& MainPanelCtrl::Record() const {
    ::Data* slot = UiManager::_Instance ? UiManager::_Instance->playerdata : nullptr;
    if (!slot) throw std::logic_error("HUD: no save slot in play");
    return eng::At(slot->AcctonArchive, 0, "player record");
}

void MainPanelCtrl::ShowMn() {
    const ::Archive& r = Record();
    const int inView = r.ShortcutAGrid, open = r.RoomId;
    if (inView == 0) {
        leftNumber = open;
        rightNumber = open == 1 ? 1 : 2;
    } else if (inView == open - 1) {
        leftNumber = inView;
        rightNumber = 1;
    } else {
        leftNumber = inView;
        rightNumber = inView + 2;
    }
    // One room: no buttons; two: only the one toward the other room; more: both.
    leftShown = open > 2 || (open == 2 && inView == 1);
    rightShown = open > 2 || (open == 2 && inView == 0);
}

void MainPanelCtrl::ShowRoomInView() {
    ::Archive& r = Record();
    const ::MapReB& room = eng::At(DataManager::_Instance->mapreb, r.ShortcutAGrid, "MapReB");
    if (UiManager::_Instance->MGC)
        UiManager::_Instance->MGC->SetPosition({room.PositionX, room.PositionY, room.PositionZ});
    ShowMn();
}

void MainPanelCtrl::Lmap() {
    ::Archive& r = Record();
    r.ShortcutAGrid = r.ShortcutAGrid == 0 ? r.RoomId - 1 : r.ShortcutAGrid - 1;
    ShowRoomInView();
}

void MainPanelCtrl::Rmap() {
    ::Archive& r = Record();
    r.ShortcutAGrid = r.ShortcutAGrid + 1 == r.RoomId ? 0 : r.ShortcutAGrid + 1;
    ShowRoomInView();
}

void MainPanelCtrl::BtnTip() {
    const ::Archive& r = Record();
    const bool show = BuTbo >= 0 && BuTbo < r.Bo && r.NBuId >= 3;
    if (Bhd) Bhd->SetActive(show);
}

void MainPanelCtrl::MxTips() {
    const ::Archive& r = Record();
    const int trip = UiManager::_Instance->TuanOK;
    bool show = trip != 1;
    if (trip == 0) show = r.PlayerPower >= 20 && r.NBuId > 3;
    if (Mxd) Mxd->SetActive(show);
}
