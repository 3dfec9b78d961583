/*
 * Connects the enhancement panel's scene objects to its controller. Init fetches the manager from
 * the same object, looks up the widgets and templates, and only then binds the buttons, because
 * the bindings take the button references that the lookup fills. After that the view holds
 * references and offers two helpers, one that switches between the three groups and one that
 * places template copies.
 */
#include "progression/IntensifyPanel/IntensifyPanelView.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/IntensifyPanel/IntensifyPanelCtrl.h"
#include "progression/IntensifyPanel/IntensifyPanelManager.h"
#include "progression/StarTiers.h"
#include "shell/BindButton.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(IntensifyPanelView)

void IntensifyPanelView::Init() {
    IntensifyPanelmanager = GetComponent<IntensifyPanelManager>();
    FindUI();
    EventBind();
}

void IntensifyPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBatn = panel.FindComponent<eng::Button>("Bg/BackBatn");
    SelectBtn = panel.FindComponent<eng::Button>("Bg/SelectBtn");
    Equip = panel.FindComponent<eng::Image>("Bg/Equip");
    OptionalEquip = panel.Find("Bg/OptionalEquip");
    if (OptionalEquip) Content = OptionalEquip->Find("Scroll View/Viewport/Content");
    lvMax = panel.Find("Bg/lvMax");
    // The three groups are looked up one by one, and the children of a group are sought only when
    // the group exists; without it their references stay empty.
    if (lvMax) {
        StarContent = lvMax->Find("StarScroll/Viewport/Content");
        AddDataText = lvMax->FindComponent<eng::Text>("AddDataText");
        // The top-level label is fixed text, so it is set once here rather than on a redraw.
        if (AddDataText) Tools::SetLabel(AddDataText->gameObject(), Tools::StrHin(kTopText));
    }
    Strong = panel.Find("Bg/Strong");
    if (Strong) {
        Tools::SetLabel(Strong.get(), Tools::StrHin(kStrongText));
        PropContent = Strong->Find("Scroll View/Viewport/Content");
        OStarContent = Strong->Find("Present/OStar/Viewport/Content");
        PStarContent = Strong->Find("NextLevel/PStar/Viewport/Content");
        NumberVealue = Strong->FindComponent<eng::Text>("Present/NumberVealue");
        Vealue = Strong->FindComponent<eng::Text>("NextLevel/Value");
        Ep = Strong->FindComponent<eng::Text>("Ep");
        RateTips = Strong->FindComponent<eng::Text>("Tips");
        IntensifyBtn = Strong->FindComponent<eng::Button>("IntensifyBtn");
    }
    // Templates are loaded once and kept as shared pointers, so Add can copy them repeatedly
    // without another load.
    eng::Resources& resources = eng::Engine::Current().resources();
    IntensifyItem = resources.LoadTemplate("IntensifyItem");
    ShowItem = resources.LoadTemplate("ShowItem");
    Grid = resources.LoadTemplate("Grid");
    Xing = resources.LoadTemplate(Tools::kStarTemplate);
}

void IntensifyPanelView::EventBind() {
    using M = IntensifyPanelManager;
    using C = IntensifyPanelCtrl;
    // Each binding gets the manager and a pointer to its controller member, not the controller
    // itself. The manager fills that member before it attaches this view.
    BindButton(BackBatn.get(), IntensifyPanelmanager, &M::IntensifyPanelctrl, &C::Back);
    BindButton(SelectBtn.get(), IntensifyPanelmanager, &M::IntensifyPanelctrl, &C::EquipRefresh);
    BindButton(IntensifyBtn.get(), IntensifyPanelmanager, &M::IntensifyPanelctrl, &C::Intensify);
}

void IntensifyPanelView::ShowOnly(eng::Object* view) {
    // Groups that were not found are skipped. Passing null matches none of the remaining ones, so
    // it hides them all.
    for (eng::Object* group : {OptionalEquip.get(), Strong.get(), lvMax.get()})
        if (group) group->SetActive(group == view);
}

eng::Object* IntensifyPanelView::Add(const std::shared_ptr<const eng::Template>& from,
                                     eng::Object* parent) {
    // Covers both a template that is not there and a content object that FindUI did not find, so
    // callers have to test the result before using it.
    if (!from || !parent) return nullptr;
    eng::Engine& engine = eng::Engine::Current();
    return from->Instantiate(engine.scene(), engine.resources(), parent);
}
