/*
 * Guards the way from the enter-server panel to the home scene: EnterInto needs a chosen server
 * and then a slot with a player record before it hides the panel and starts loading. Select opens
 * the server list.
 */
#include "shell/SelectServerPanel/SelectServerPanelCtrl.h"

#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Text.h"
#include "shell/SelectServerPanel/SelectServerPanelManager.h"
#include "shell/SelectServerPanel/SelectServerPanelView.h"
#include "shell/Tools.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(SelectServerPanelCtrl)

namespace {
constexpr int kChooseSlotFirst = 632;
}

void SelectServerPanelCtrl::Init() {
    SelectServerPanelmanager = GetComponent<SelectServerPanelManager>();
}

void SelectServerPanelCtrl::EnterInto() {
    const SelectServerPanelView& view = *SelectServerPanelmanager->SelectServerPanelview;
    // The label's text is the only sign of a choice read here, and a row of the server list
    // overwrites it. A missing label counts as no choice, and the refusal goes only to the log.
    if (!view.NameText || view.NameText->text == kNoServerYet) {
        eng::Log::Debug("请选择服务器之后再进入游戏");
        return;
    }
    // The home is the current slot's: without an account in play whose slot has a player
    // record there is nothing to load.
    const ::Data* slot = Tools::PlayerCurretData();
    if (!slot || slot->AcctonArchive.empty())
        return Tools::HinPanel(Tools::StrHin(kChooseSlotFirst));
    gameObject()->SetActive(false);
    UiManager::_Instance->InitLoadpanl("Main");
}

void SelectServerPanelCtrl::Select() {
    UiManager::_Instance->InitSelectPanel();
}
