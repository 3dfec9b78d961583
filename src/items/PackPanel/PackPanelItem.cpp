#include "items/PackPanel/PackPanelItem.h"

#include "items/PackPanel/PackPanelCtrl.h"
#include "items/PackPanel/PackPanelManager.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/UiManager.h"

ENG_REGISTER(PackPanelItem)

void PackPanelItem::Start() {
    if (auto* button = GetComponent<eng::Button>()) {
        eng::Ref<PackPanelItem> self = this;
        button->AddListener([self] {
            if (self) self->OnChick();
        });
    }
}

void PackPanelItem::OnChick() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->PackPanelManager || !hub->PackPanelManager->PackPanelctrl) return;
    PackPanelCtrl& pack = *hub->PackPanelManager->PackPanelctrl;
    pack.Type = 1;
    pack.ExpurgatePlayer(Num - 1);
}

eng::Object* PackPanelItem::Highlight() const {
    return gameObject()->Find("Image");
}

void PackPanelItem::ShowHighlight(bool shown) {
    if (eng::Object* image = Highlight()) image->SetActive(shown);
}
