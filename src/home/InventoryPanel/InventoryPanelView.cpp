/*
 * Finds the pop-up's widgets and ties its two buttons to the controller, which is reached through
 * the manager on the same object.
 */
#include "home/InventoryPanel/InventoryPanelView.h"

#include "home/InventoryPanel/InventoryPanelCtrl.h"
#include "home/InventoryPanel/InventoryPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"

ENG_REGISTER(InventoryPanelView)

void InventoryPanelView::Init() {
    // The order counts: EventBind needs both this manager and the buttons that FindUI stores.
    InventoryPanelmanager = GetComponent<InventoryPanelManager>();
    FindUI();
    EventBind();
}

void InventoryPanelView::FindUI() {
    // The paths start at the panel's own object, so renaming or moving a child there means
    // changing them here.
    const eng::Object& panel = *gameObject();
    AdBtn = panel.FindComponent<eng::Button>("Bg/Image/AdBtn");
    BoBtn = panel.FindComponent<eng::Button>("Bg/Image/BoBtn");
    Title = panel.FindComponent<eng::Text>("Bg/Image/Title");
    Bo = panel.FindComponent<eng::Text>("Bg/Image/Bo");
}

void InventoryPanelView::EventBind() {
    using M = InventoryPanelManager;
    using C = InventoryPanelCtrl;
    BindButton(AdBtn.get(), InventoryPanelmanager, &M::InventoryPanelctrl, &C::AdBtn);
    BindButton(BoBtn.get(), InventoryPanelmanager, &M::InventoryPanelctrl, &C::BoBtn);
}
