/*
 * Passes the tab's kind to the menu controller. NowType has to be set before RefreshTwo, which
 * marks the chosen tab by NowType but lists rows by its argument.
 */
#include "home/BuildPanel/BtnItem.h"

#include "home/BuildPanel/BuildPanelCtrl.h"
#include "home/BuildPanel/BuildPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"

ENG_REGISTER(BtnItem)

void BtnItem::Start() {
    go = BindOwnButton(*this, &BtnItem::send);
}

void BtnItem::send() {
    BuildPanelCtrl* ctrl = BuildPanelManager::CtrlOfHub();
    if (!ctrl) return;
    ctrl->NowType = str;
    ctrl->RefreshTwo(str);
}
