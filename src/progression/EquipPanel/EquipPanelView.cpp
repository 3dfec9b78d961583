/*
 * Looks up the panel's parts by their paths and connects its three buttons to the controller. Init
 * runs once the manager has attached the controller; afterwards the view only holds references,
 * which the controller reads and fills.
 */
#include "progression/EquipPanel/EquipPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/EquipPanel/EquipPanelCtrl.h"
#include "progression/EquipPanel/EquipPanelManager.h"
#include "shell/BindButton.h"

ENG_REGISTER(EquipPanelView)

void EquipPanelView::Init() {
    // Must be set before EventBind, which hands it to the button bindings.
    EquipPanelmanager = GetComponent<EquipPanelManager>();
    FindUI();
    EventBind();
}

void EquipPanelView::FindUI() {
    // The paths are relative to the panel's own object and must match the node names in its
    // template, odd spellings included.
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Title = panel.FindComponent<eng::Text>("Bg/Image/Text");
    Tips = panel.FindComponent<eng::Text>("Bg/Image/Tips");
    ScrollView = panel.Find("Bg/AView");
    AContent = panel.Find("Bg/AView/Viewport/Content");
    NTip = panel.FindComponent<eng::Text>("Bg/NTip");
    // Two similar names with different uses: Bg/Tip shows while the block has no owned tool,
    // Bg/Tips until a tool is selected.
    EqTip = panel.Find("Bg/Tip");
    Ts = panel.Find("Bg/Tips");
    // The controller's ShowViews keeps just one of lvMax and Strong active, and Back hides both.
    lvMax = panel.Find("Bg/lvMax");
    AddDataText = panel.FindComponent<eng::Text>("Bg/lvMax/Text");
    StarContent = panel.Find("Bg/lvMax/StarScroll/Viewport/Content");
    Strong = panel.Find("Bg/Strong");
    NumberVealue = panel.FindComponent<eng::Text>("Bg/Strong/Present/NumberVealue");
    OStarContent = panel.Find("Bg/Strong/Present/OStar/Viewport/Content");
    Vealue = panel.FindComponent<eng::Text>("Bg/Strong/NextLevel/Value");
    PStarContent = panel.Find("Bg/Strong/NextLevel/PStar/Viewport/Content");
    IntensifyBtn = panel.FindComponent<eng::Button>("Bg/Strong/IntBtn");
    IntBo = panel.FindComponent<eng::Text>("Bg/Strong/IntBtn/Text");
    RateTips = panel.FindComponent<eng::Text>("Bg/Strong/Tips");
    Prop = panel.FindComponent<eng::Image>("Bg/Strong/Icon");
    PName = panel.FindComponent<eng::Text>("Bg/Strong/Name");
    AdBtn = panel.FindComponent<eng::Button>("Bg/Strong/AdBtn");
}

void EquipPanelView::EventBind() {
    using M = EquipPanelManager;
    using C = EquipPanelCtrl;
    // Each binding names the manager's controller member, not the controller itself.
    BindButton(BackBtn.get(), EquipPanelmanager, &M::EquipPanelctrl, &C::Back);
    BindButton(IntensifyBtn.get(), EquipPanelmanager, &M::EquipPanelctrl, &C::Intensify);
    BindButton(AdBtn.get(), EquipPanelmanager, &M::EquipPanelctrl, &C::AdEqu);
}
