/*
 * Wires the panel's widgets to its controller. Init must run in this order: the manager and the
 * widgets are looked up first, because EventBind copies the manager into each listener and skips a
 * button that was not found.
 */
#include "shell/WhiteToPanel/WhiteToPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "shell/WhiteToPanel/WhiteToPanelCtrl.h"
#include "shell/WhiteToPanel/WhiteToPanelManager.h"

ENG_REGISTER(WhiteToPanelView)

void WhiteToPanelView::Init() {
    WhiteToPanelmanager = GetComponent<WhiteToPanelManager>();
    FindUI();
    EventBind();
}

void WhiteToPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BakcBtn = panel.FindComponent<eng::Button>("Bg/BakcBtn");
    EnterBtn = panel.FindComponent<eng::Button>("Bg/EnterBtn");
    InputFieldId = panel.FindComponent<eng::InputField>("Bg/InputFieldId");
    InputFieldNumber = panel.FindComponent<eng::InputField>("Bg/InputFieldNumber");
}

void WhiteToPanelView::EventBind() {
    Bind(BakcBtn.get(), [](WhiteToPanelCtrl& c) { c.Back(); });
    Bind(EnterBtn.get(), [](WhiteToPanelCtrl& c) { c.EnterBtn(); });
}

// The listener looks up the controller through the manager at each press, so a press does nothing
// while either is absent. A captureless lambda converts to `press`.
void WhiteToPanelView::Bind(eng::Button* button, void (*press)(WhiteToPanelCtrl&)) {
    if (!button) return;
    eng::Ref<WhiteToPanelManager> manager = WhiteToPanelmanager;
    button->AddListener([manager, press] {
        if (manager && manager->WhiteToPanelctrl) press(*manager->WhiteToPanelctrl);
    });
}
