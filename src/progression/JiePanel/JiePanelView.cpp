/*
 * Finds the talent detail's widgets and binds its back button to the controller. The lookup must
 * run before the binding, which uses the button it found; the texts are left for the controller to
 * fill.
 */
#include "progression/JiePanel/JiePanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/JiePanel/JiePanelCtrl.h"
#include "progression/JiePanel/JiePanelManager.h"
#include "shell/BindButton.h"

ENG_REGISTER(JiePanelView)

void JiePanelView::Init() {
    JiePanelmanager = GetComponent<JiePanelManager>();
    FindUI();
    EventBind();
}

void JiePanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    ATips = panel.FindComponent<eng::Text>("Bg/ATips");
    BTips = panel.FindComponent<eng::Text>("Bg/BTips");
    CTips = panel.FindComponent<eng::Text>("Bg/CTips");
    DTips = panel.FindComponent<eng::Text>("Bg/DTips");
    // These two are kept as plain objects because the controller only switches them on and off.
    Tips = panel.Find("Bg/Image/Bt");
    MTips = panel.Find("Bg/Text");
}

void JiePanelView::EventBind() {
    BindButton(BackBtn.get(), JiePanelmanager, &JiePanelManager::JiePanelctrl, &JiePanelCtrl::Back);
}
