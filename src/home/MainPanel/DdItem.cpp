/*
 * Answers a tap on an order bubble. With enough of the item in the pack, it takes the units, pays
 * Bo coins and sets the bubble's MoveItem going; otherwise it shows where the item comes from.
 * Prop indexes both the pack and the item table, and kRawGoods splits it: items below lead to a
 * room, the rest to the make panel. Payment clears m, which makes later taps do nothing.
 */
#include "home/MainPanel/DdItem.h"

#include <stdexcept>

#include "guests/CoinTools.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MoveItem.h"
#include "items/MakePanel/MakePanelCtrl.h"
#include "items/MakePanel/MakePanelManager.h"
#include "platform/core/Checked.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(DdItem)

namespace {

constexpr int kTripGuideStep = 4;  // the build step at which a paid bubble points to the trip

UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("order bubble: no hub in the scene");
    return *UiManager::_Instance;
}

}  // namespace

void DdItem::Start() {
    OBJ = BindOwnButton(*this, &DdItem::OnChink);
}

void DdItem::OnChink() {
    if (!m) return;
    UiManager& hub = Hub();
    const ::AcctonProp& held = eng::At(hub.playerdata->AcctonProp, Prop, "AcctonProp");
    // Holding exactly Num is enough: with 3 asked, 2 held points to the source and 3 pays, leaving
    // 0.
    if (held.Quantity < Num)
        PointToSource();
    else
        Pay();
}

void DdItem::PointToSource() {
    if (Prop >= kRawGoods) {
        Tools::HinPanel(Tools::StrAt(kMakeHint));
        UiManager& hub = Hub();
        hub.InitMakePanel();  // on the tab that lists the item
        if (hub.MakePanelManager && hub.MakePanelManager->MakePanelctrl)
            hub.MakePanelManager->MakePanelctrl->Refresh(MakePanelCtrl::TabOf(Prop));
        return;
    }
    Tools::HinPanel(Tools::StrAt(kRoomHint));
    GoMap();
}

void DdItem::Pay() {
    UiManager& hub = Hub();
    ::Archive& r = hub.PlayerRecord();
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    if (r.NBuId == kTripGuideStep && hud) hud->ZyOver();
    m = false;
    eng::At(hub.playerdata->AcctonProp, Prop, "AcctonProp").Quantity -= Num;
    // Through the coin rules rather than a plain addition, so a full purse stays valid.
    Tools::BoNShow(Bo);
    if (auto* move = GetComponent<MoveItem>()) {
        move->SetEnabled(true);
        move->Init();
    }
}

void DdItem::GoMap() {
    // PointToSource has sorted these out already, but GoMap can also be called by itself.
    if (Prop >= kRawGoods) return;
    UiManager& hub = Hub();
    // For a raw good, Hp holds the position of its room, the same numbering as ShortcutAGrid.
    const ::Prop& item = eng::At(DataManager::_Instance->prop, Prop, "Prop");
    ::Archive& r = hub.PlayerRecord();
    if (item.Hp == r.ShortcutAGrid) return;  // that room is in view already
    r.ShortcutAGrid = item.Hp;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) {
        // ToMap and ShowMn both read ShortcutAGrid, so it is set before them.
        hud->ToMap();
        hud->ShowMn();
    }
}
