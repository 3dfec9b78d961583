/*
 * Looks up the box panel's widgets and templates and connects its two closing buttons to the
 * controller. Init runs the steps in order: the manager is stored first, then the widgets are
 * found, and only then are the buttons bound, because binding uses both.
 */
#include "items/BoxPanel/BoxPanelView.h"

#include "items/BoxPanel/BoxPanelCtrl.h"
#include "items/BoxPanel/BoxPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(BoxPanelView)

void BoxPanelView::Init(BoxPanelManager* manager) {
    BoxPanelmanager = manager;
    FindUI();
    EventBind();
    if (Show)
        if (auto* text = Show->object()->FindComponent<eng::Text>("Show"))
            text->text = Tools::StrHin(kHintText);
    // Starts hidden; the controller also hides it when stacks are cleared or the panel closes.
    if (BoxImage) BoxImage->SetActive(false);
}

void BoxPanelView::FindUI() {
    eng::Object& panel = *gameObject();
    ShutBtn = panel.FindComponent<eng::Button>("Bg/ShutBtn");
    BackBtn = panel.FindComponent<eng::Button>("Bg/Box/BackBtn");
    Show = panel.FindComponent<eng::Image>("Bg/Image");
    Content = panel.Find("Bg/Scroll View/Viewport/Content");
    // Grid and PackPanelItem are templates, not objects in the panel: the controller instantiates
    // one per slot and one per stack.
    Grid = eng::Engine::Current().resources().LoadTemplate("Grid");
    PackPanelItem = eng::Engine::Current().resources().LoadTemplate("PackPanelItem");
    BoxImage = panel.Find("Bg/BoxImage");
    BoxG = panel.FindComponent<eng::Image>("Bg/BoxG");
}

void BoxPanelView::EventBind() {
    using M = BoxPanelManager;
    using C = BoxPanelCtrl;
    // Both buttons close the box through the same method.
    BindButton(ShutBtn.get(), BoxPanelmanager, &M::BoxPanelctrl, &C::Back);
    BindButton(BackBtn.get(), BoxPanelmanager, &M::BoxPanelctrl, &C::Back);
}
