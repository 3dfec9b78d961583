/*
 * Looks up the panel's widgets, binds the close and flight buttons to the controller, and then
 * asks the controller for the first display. Init runs these in a fixed order: the bindings need
 * the manager and the buttons, and the first display needs Content and ShowMap.
 */
#include "world/WMapPanel/WMapPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/ToolsUi.h"
#include "world/WMapPanel/WMapPanelCtrl.h"
#include "world/WMapPanel/WMapPanelManager.h"

ENG_REGISTER(WMapPanelView)

void WMapPanelView::Init() {
    WMapPanelmanager = GetComponent<WMapPanelManager>();
    FindUI();
    EventBind();
    if (WMapPanelmanager && WMapPanelmanager->WMapPanelctrl)
        WMapPanelmanager->WMapPanelctrl->NowPlayer();
}

// Paths are relative to the panel object and must match its template. Tips is tested before use;
// its text is set once here and doesn't depend on the selection.
void WMapPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Content = panel.Find("Bg/Scroll View/Viewport/Content");
    ShowMap = panel.FindComponent<eng::Image>("Bg/ShowMap");
    Tips = panel.FindComponent<eng::Text>("Bg/Tips");
    FeiBtn = panel.FindComponent<eng::Button>("Bg/FeiBtn");
    if (Tips) Tips->text = Tools::StrHin(kTipsText);
}

void WMapPanelView::EventBind() {
    BindButton(BackBtn.get(), WMapPanelmanager, &WMapPanelManager::WMapPanelctrl,
               &WMapPanelCtrl::Back);
    BindButton(FeiBtn.get(), WMapPanelmanager, &WMapPanelManager::WMapPanelctrl,
               &WMapPanelCtrl::Fei);
}
