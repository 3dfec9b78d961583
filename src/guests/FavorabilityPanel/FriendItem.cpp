/*
 * Routes a tap on the row's own button through the UI hub to the profile controller, and does
 * nothing while hub, manager or controller is missing.
 */
#include "guests/FavorabilityPanel/FriendItem.h"

#include "home/AccoutDesPanel/AccoutDesPanelCtrl.h"
#include "home/AccoutDesPanel/AccoutDesPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"
#include "shell/UiManager.h"

ENG_REGISTER(FriendItem)

void FriendItem::Start() {
    OBJ = BindOwnButton(*this, &FriendItem::OnChink);
}

void FriendItem::OnChink() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->AccoutDesPanelManager || !hub->AccoutDesPanelManager->AccoutDesPanelctrl)
        return;
    AccoutDesPanelCtrl& profile = *hub->AccoutDesPanelManager->AccoutDesPanelctrl;
    // The id is stored before both refreshes, so they run with the new choice in place.
    profile.FriendID = FID;
    profile.RefreshF(FID);
    profile.RefreshItem();
}
