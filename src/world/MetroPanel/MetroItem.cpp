/*
 * Sells a ride from one row of the station panel. OnChick runs through the refusals first, each
 * with its own hint, then finds the train at the station the panel is open for. Once a train is
 * found, the fare is taken, the train is given its destination and started, and the ride is noted
 * in the player's record. ZdJudge compares the destination's saved station slots with the model
 * the row expects.
 */
#include "world/MetroPanel/MetroItem.h"

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/PlayerMoveAi.h"
#include "shell/BindButton.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "world/MetroPanel/MetroPanelCtrl.h"
#include "world/MetroPanel/MetroPanelManager.h"
#include "world/MetroUD.h"
#include "world/TravelTools.h"

ENG_REGISTER(MetroItem)

namespace {

MetroPanelCtrl* Panel() {
    UiManager* hub = UiManager::_Instance.get();
    return hub && hub->MetroPanelManager ? hub->MetroPanelManager->MetroPanelctrl.get() : nullptr;
}

MetroUD* TrainOf(eng::Object* station) {
    if (!station) return nullptr;
    // A train on the station object itself is preferred to one among its children.
    if (auto* train = station->GetComponent<MetroUD>()) return train;
    return station->GetComponentInChildren<MetroUD>();
}

// The destination can be travelled to now: its row is open, its map exists, its scene loads.
bool Reachable(int cid) {
    const ::Convey* row = Rows::FindById(DataManager::_Instance->convey, cid);
    return row && Tools::ReachableMap(*row);
}

}  // namespace

void MetroItem::Start() {
    End = BindOwnButton(*this, &MetroItem::OnChick);
}

void MetroItem::FindUI() {
    NameT = gameObject()->FindComponent<eng::Text>("Name");
    GoldT = gameObject()->FindComponent<eng::Text>("Gold");
}

int MetroItem::ZdJudge() const {
    if (Cid == 0) return 0;
    // With no model to compare, the destination passes without a look at the records.
    if (ZdNpc == 0) return 1;
    const ::Data* slot = UiManager::_Instance ? UiManager::_Instance->playerdata : nullptr;
    for (const ::MapReB& row : DataManager::_Instance->mapreb) {
        if (row.ConID != Cid) continue;
        const ::Completed* record = slot ? Rows::FindById(slot->completed, row.Id) : nullptr;
        // One slot showing another model is enough to refuse. A slot without a record does not
        // count against the station, so a destination with no records at all passes.
        if (record && record->Npcid != ZdNpc) return 0;
    }
    return 1;
}

void MetroItem::OnChick() {
    UiManager& hub = *UiManager::_Instance;
    ::Archive& record = hub.PlayerRecord();
    // A fare equal to the gold held is accepted: 50 against 50 leaves 0.
    if (record.Gold < Gold) return Tools::HinPanel(Tools::StrHin(kNoGoldText));
    if (Cid == 0) return Tools::HinPanel("404");
    if (ZdJudge() == 0) return Tools::HinPanel(Tools::StrHin(kNotRebuiltText));
    // The fare is taken only for a ride that can arrive.
    if (!Reachable(Cid)) return Tools::HinPanel(Tools::StrHin(kClosedText));
    MetroPanelCtrl* panel = Panel();
    // The train has to be found before panel->Back(), which clears JC.
    MetroUD* train = TrainOf(panel ? panel->JC.get() : nullptr);
    // Still ahead of the payment, so a station without a train costs nothing.
    if (!train) return;
    record.Gold -= Gold;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->NumRefresh();
    if (auto* mover = hub.player ? hub.player->GetComponent<PlayerMoveAi>() : nullptr)
        mover->isStorageLocation = false;
    // The destination is set before UpMet starts the ride.
    train->cid = Cid;
    train->UpMet();
    panel->Back();
    record.onMet = 1;
    record.toMID = Cid;
    hub.isWhetherAttack = false;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Back();
}
