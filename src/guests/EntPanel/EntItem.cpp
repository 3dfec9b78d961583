/*
 * Wires the row's button so that a click passes the row's product and amount to the panel's
 * controller through the hub; a missing link on the way drops the click.
 */
#include "guests/EntPanel/EntItem.h"

#include "guests/EntPanel/EntPanelCtrl.h"
#include "guests/EntPanel/EntPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/UiManager.h"

ENG_REGISTER(EntItem)

void EntItem::Start() {
    go = GetComponent<eng::Button>();
    if (!go) return;
    eng::Ref<EntItem> self = this;
    go->AddListener([self] {
        if (self) self->send();
    });
}

void EntItem::send() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->EntPanelManager || !hub->EntPanelManager->EntPanelctrl) return;
    hub->EntPanelManager->EntPanelctrl->ConProp(Prop, PropN);
}
