#include "world/FoundPanel/FoundItem.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/UiManager.h"
#include "world/FoundPanel/FoundPanelCtrl.h"
#include "world/FoundPanel/FoundPanelManager.h"

ENG_REGISTER(FoundItem)

void FoundItem::Awake() {
    Btn = GetComponent<eng::Button>();
    if (!Btn) return;
    eng::Ref<FoundItem> self = this;
    Btn->AddListener([self] {
        if (self) self->OnClick();
    });
}

void FoundItem::OnClick() {
    UiManager& hub = *UiManager::_Instance;
    if (!hub.FoundPanelManager || !hub.FoundPanelManager->FoundPanelctrl) return;
    FoundPanelCtrl& ctrl = *hub.FoundPanelManager->FoundPanelctrl;
    ctrl.ID = str;
    ctrl.type = type;
    ctrl.Refresh();
}
