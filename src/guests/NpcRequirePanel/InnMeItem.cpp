/*
 * Holds one suggestion's item, count and gold, filled in by the panel's controller, and passes
 * them back to it through the hub when the row's button is pressed.
 */
#include "guests/NpcRequirePanel/InnMeItem.h"

#include "guests/NpcRequirePanel/NpcRequirePanelCtrl.h"
#include "guests/NpcRequirePanel/NpcRequirePanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"
#include "shell/UiManager.h"

ENG_REGISTER(InnMeItem)

void InnMeItem::Start() {
    go = BindOwnButton(*this, &InnMeItem::send);
}

void InnMeItem::send() {
    UiManager* hub = UiManager::_Instance.get();
    // A press does nothing while a link of this chain is absent.
    if (!hub || !hub->NpcRequirePanelManager || !hub->NpcRequirePanelManager->NpcRequirePanelctrl)
        return;
    hub->NpcRequirePanelManager->NpcRequirePanelctrl->ConProp(Prop, PropN, Gold);
}
