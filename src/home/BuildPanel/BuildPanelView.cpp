/*
 * Ties the building menu's widgets to their controller. Init stores the manager, looks up the
 * widgets and templates, binds the close button, and then has the controller fill the menu through
 * Refresh. The order matters: binding needs the button and the manager, and Refresh comes once the
 * widgets are known. The strip and the info card both end up hidden.
 */
#include "home/BuildPanel/BuildPanelView.h"

#include "home/BuildPanel/BuildPanelCtrl.h"
#include "home/BuildPanel/BuildPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/Data.h"

ENG_REGISTER(BuildPanelView)

void BuildPanelView::Init(BuildPanelManager* manager) {
    BuildPanelmanager = manager;
    FindUI();
    EventBind();
    if (ObjBtnBox) ObjBtnBox->SetActive(false);
    BuildPanelCtrl* ctrl = manager ? manager->BuildPanelctrl.get() : nullptr;
    if (ctrl) ctrl->Refresh();
    // Hidden after Refresh, so the card starts closed whatever the refresh did to it.
    if (Build) Build->SetActive(false);
}

void BuildPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    eng::Resources& resources = eng::Engine::Current().resources();
    Content = panel.Find("Bg/GoodsView/Viewport/Content");
    BtnContent = panel.Find("Bg/Scroll View/Viewport/BtnContent");
    BtnItem = resources.LoadTemplate("BtnItem");
    GoodsItem = resources.LoadTemplate("GoodsItem");
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    ObjBtnBox = panel.Find("Bg/ObjBtnBox");
    BodyBtnItem = resources.LoadTemplate("BodyBtnItem");
    TipsY = panel.FindComponent<eng::Text>("Bg/TipsY");
    TipsD = panel.FindComponent<eng::Text>("Bg/TipsD");
    materials = panel.Find("Bg/Build/materials");
    Prop = resources.LoadTemplate("BuildProp");
    Build = panel.Find("Bg/Build");
    Gt = panel.Find("Bg/Gt");
    if (TipsY) TipsY->text = Tools::StrHin(kTipsYText);
    if (TipsD) TipsD->text = Tools::StrHin(kTipsDText);
    if (auto* title = panel.FindComponent<eng::Text>("Bg/Image/Text"))
        title->text = Tools::StrHin(kTitleText);
    if (auto* title = panel.FindComponent<eng::Text>("Bg/Build/Title"))
        title->text = Tools::StrHin(kCardTitleText);
    const UiManager* hub = UiManager::_Instance.get();
    // At level 6 the text shows, at level 7 it hides. Without a hub, player data or a first
    // archive entry it keeps the state it has in the panel.
    if (Gt && hub && hub->playerdata && !hub->playerdata->AcctonArchive.empty())
        Gt->SetActive(hub->playerdata->AcctonArchive[0].LV < kBeginnerLevel);
}

void BuildPanelView::EventBind() {
    BindButton(BackBtn.get(), BuildPanelmanager, &BuildPanelManager::BuildPanelctrl,
               &BuildPanelCtrl::Back);
}
