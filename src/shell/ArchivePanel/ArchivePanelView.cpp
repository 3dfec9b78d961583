/*
 * Finds the panel's widgets by their child paths, binds the two buttons to the controller, writes
 * the captions by text id and passes four scene objects to the hub. Init fixes the order: the
 * widgets have to be found before they can be bound or given text.
 */
#include "shell/ArchivePanel/ArchivePanelView.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ArchivePanel/ArchivePanelCtrl.h"
#include "shell/ArchivePanel/ArchivePanelManager.h"
#include "shell/BindButton.h"
#include "shell/Tools.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(ArchivePanelView)

namespace {

constexpr int kReturnText = 634;
constexpr int kStartText = 633;
constexpr int kTitleText = 72;
constexpr int kTipText = 635;

}  // namespace

void ArchivePanelView::Init() {
    // Has to be set before EventBind: each button's listener keeps its own copy of this reference,
    // and with an empty copy a click does nothing.
    ArchivePanelmanager = GetComponent<ArchivePanelManager>();
    FindUI();
    EventBind();
    SetTexts();
    FindSceneObjects();
    Tools::Allocation();
}

void ArchivePanelView::FindUI() {
    eng::Object& panel = *gameObject();
    // The paths start at the panel's object and must match its child names exactly. The later
    // steps test each button and text and skip one that is not there.
    ReturnBtn = panel.FindComponent<eng::Button>("Bg/ReturnBtn");
    StarGameBtn = panel.FindComponent<eng::Button>("Bg/StarGameBtn");
    Content = panel.Find("Bg/Scroll View/Viewport/Content");
    ArchiveItem = eng::Engine::Current().resources().LoadTemplate("ArchiveItem");
    Title = panel.FindComponent<eng::Text>("Bg/Back/Text");
    Tips = panel.FindComponent<eng::Text>("Bg/Tips");
}

void ArchivePanelView::EventBind() {
    using M = ArchivePanelManager;
    // The controller is looked up through the manager when the click comes, not when the button is
    // bound.
    BindButton(ReturnBtn.get(), ArchivePanelmanager, &M::ArchivePanelctrl, &ArchivePanelCtrl::Back);
    BindButton(StarGameBtn.get(), ArchivePanelmanager, &M::ArchivePanelctrl,
               &ArchivePanelCtrl::StarGame);
}

void ArchivePanelView::SetTexts() {
    if (ReturnBtn) Tools::SetLabel(ReturnBtn->gameObject(), Tools::StrHin(kReturnText));
    if (StarGameBtn) Tools::SetLabel(StarGameBtn->gameObject(), Tools::StrHin(kStartText));
    if (Title) Title->text = Tools::StrHin(kTitleText);
    if (Tips) Tips->text = Tools::StrHin(kTipText);
}

void ArchivePanelView::FindSceneObjects() {
    UiManager& hub = *UiManager::_Instance;
    eng::Scene& scene = eng::Engine::Current().scene();
    // Each Init replaces the hub's four references with what the current scene holds under these
    // names, so they follow the scene the panel was opened in.
    hub.GroundGrid = scene.Find("GroundGrid");
    hub.Ground = scene.Find("Ground");
    hub.GameMap = scene.Find("GameMap");
    hub.Directionallight = scene.Find("Directional light");
}
