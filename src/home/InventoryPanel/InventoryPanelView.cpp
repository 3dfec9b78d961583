#include "home/InventoryPanel/InventoryPanelView.h"

#include "home/InventoryPanel/InventoryPanelCtrl.h"
#include "home/InventoryPanel/InventoryPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

ENG_REGISTER(InventoryPanelView)

void InventoryPanelView::Init() {
    InventoryPanelmanager = GetComponent<InventoryPanelManager>();
    FindUI();
    EventBind();
}

void InventoryPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    AdBtn = panel.FindComponent<eng::Button>("Bg/Image/AdBtn");
    BoBtn = panel.FindComponent<eng::Button>("Bg/Image/BoBtn");
    Title = panel.FindComponent<eng::Text>("Bg/Image/Title");
    Bo = panel.FindComponent<eng::Text>("Bg/Image/Bo");
}

void InventoryPanelView::EventBind() {
    Bind(AdBtn.get(), [](InventoryPanelCtrl& c) { c.AdBtn(); });
    Bind(BoBtn.get(), [](InventoryPanelCtrl& c) { c.BoBtn(); });
}

void InventoryPanelView::Bind(eng::Button* button, void (*press)(InventoryPanelCtrl&)) {
    if (!button) return;
    eng::Ref<InventoryPanelManager> manager = InventoryPanelmanager;
    button->AddListener([manager, press] {
        if (manager && manager->InventoryPanelctrl) press(*manager->InventoryPanelctrl);
    });
}
