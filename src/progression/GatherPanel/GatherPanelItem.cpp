/*
 * Turns a tap on a wardrobe row into a change of the player record. OnChick checks the piece
 * against the slot, writes the pick through GatherPanelCtrl::WornField or PickPet, then redraws
 * the profile, the list and the HUD before the stats are worked out from the new record.
 */
#include "progression/GatherPanel/GatherPanelItem.h"

#include <stdexcept>

#include "home/AccoutDesPanel/AccoutDesPanelCtrl.h"
#include "home/AccoutDesPanel/AccoutDesPanelManager.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "player/PlayerTools.h"
#include "progression/GatherPanel/GatherPanelCtrl.h"
#include "progression/GatherPanel/GatherPanelManager.h"
#include "progression/StatTools.h"
#include "shell/BindButton.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"

ENG_REGISTER(GatherPanelItem)

namespace {

// Throws without a loaded slot, so OnChick can use playerdata directly.
UiManager& Hub() {
    if (!UiManager::_Instance || !UiManager::_Instance->playerdata)
        throw std::logic_error("wardrobe: no slot in play");
    return *UiManager::_Instance;
}

}  // namespace

void GatherPanelItem::Start() {
    End = BindOwnButton(*this, &GatherPanelItem::OnChick);
}

// A pet toggles, with 0 meaning none is out. Petgrid keeps the largest extent so far: from 4, a
// pet with PetExtent 8 raises it to 8, and a later one with 4 leaves it at 8.
void GatherPanelItem::PickPet(::Archive& record) const {
    if (record.Pet == ID) {
        record.Pet = 0;
    } else {
        record.Pet = ID;
        const ::Pet* pet = Rows::FindById(DataManager::_Instance->pet, ID);
        if (pet && record.Petgrid < pet->PetExtent) record.Petgrid = pet->PetExtent;
    }
    Tools::GeneratePet(record.Pet);
}

void GatherPanelItem::OnChick() {
    // Tools are listed but cannot be put on from here.
    if (stade == 1 || str == GatherPanelCtrl::kNone) return;
    UiManager& hub = Hub();
    // Asked of the slot again, because stade only tells how things stood when the row was drawn.
    if (GatherPanelCtrl::Owns(*hub.playerdata, str, ID) != GatherPanelCtrl::Ownership::Usable)
        return;
    ::Archive& record = hub.PlayerRecord();
    if (str == GatherPanelCtrl::kPets) {
        PickPet(record);
    } else {
        int& worn = GatherPanelCtrl::WornField(record, str);
        if (worn == ID) return;
        worn = ID;
    }
    // This row goes with the list drawn anew: keep what is needed after it.
    const int kind = str;
    if (hub.AccoutDesPanelManager && hub.AccoutDesPanelManager->AccoutDesPanelctrl)
        hub.AccoutDesPanelManager->AccoutDesPanelctrl->Refresh();
    if (hub.GatherPanelManager && hub.GatherPanelManager->GatherPanelctrl)
        hub.GatherPanelManager->GatherPanelctrl->Refresh(kind);
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
    Tools::PlayerHZ();
    Tools::PlayerHurt();
}
