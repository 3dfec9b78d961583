// Opening the friends' and the family's panels for the villager the player figure has picked.

#include "guests/EntPanel/EntPanelCtrl.h"
#include "guests/EntPanel/EntPanelManager.h"
#include "guests/FamilyAi.h"
#include "guests/FavorabilityPanel/FavorabilityPanelCtrl.h"
#include "guests/FavorabilityPanel/FavorabilityPanelManager.h"
#include "guests/GuestTools.h"
#include "guests/NpcMoveAi.h"
#include "guests/RecPanel/RecPanelCtrl.h"
#include "guests/RecPanel/RecPanelManager.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"

namespace Tools {

// InitEntPanel runs before the manager and controller are looked up, and NpcID and Npc are set
// before Refresh so that it finds the chosen member. A villager without a FamilyAi is refused
// before the panel is touched.
bool OpenEntrusting(eng::Object& npc) {
    const FamilyAi* member = npc.GetComponent<FamilyAi>();
    UiManager* hub = UiManager::_Instance.get();
    if (!member || !hub) return false;
    hub->InitEntPanel();
    EntPanelCtrl* ctrl = hub->EntPanelManager ? hub->EntPanelManager->EntPanelctrl.get() : nullptr;
    if (!ctrl) return false;
    ctrl->NpcID = member->NpcId;
    ctrl->Npc = &npc;
    ctrl->Refresh();
    return true;
}

// The category is tested before InitRecPanel, so a villager who can't be recruited brings up no
// panel.
bool OpenRecruiting(eng::Object& npc) {
    const NpcMoveAi* walker = npc.GetComponent<NpcMoveAi>();
    UiManager* hub = UiManager::_Instance.get();
    if (!walker || walker->Category != NpcMoveAi::kRecruitable || !hub) return false;
    hub->InitRecPanel();
    RecPanelCtrl* ctrl = hub->RecPanelManager ? hub->RecPanelManager->RecPanelctrl.get() : nullptr;
    if (!ctrl) return false;
    ctrl->NpcID = walker->Id;
    ctrl->Npc = &npc;
    ctrl->Refresh();
    return true;
}

// Looks for a Friend row first, so other villagers open nothing. Refresh gets the NPC's id and
// finds the friend itself. True does not mean the dialogue is still showing: for a friend at its
// top level Refresh speaks a line and hides the panel again.
bool OpenFavour(eng::Object& npc) {
    const NpcMoveAi* walker = npc.GetComponent<NpcMoveAi>();
    UiManager* hub = UiManager::_Instance.get();
    if (!walker || !hub ||
        !Rows::FindBy(DataManager::_Instance->friend_, &::Friend::NpcId, walker->Id))
        return false;
    hub->InitFavorabilityPanel();
    FavorabilityPanelManager* manager = hub->FavorabilityPanelManager.get();
    if (!manager || !manager->FavorabilityPanelctrl) return false;
    manager->FavorabilityPanelctrl->Refresh(walker->Id);
    return true;
}

}  // namespace Tools
