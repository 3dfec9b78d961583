#include "home/BuildPanel/BtnItem.h"

#include "home/BuildPanel/BuildPanelCtrl.h"
#include "home/BuildPanel/BuildPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"

ENG_REGISTER(BtnItem)

void BtnItem::Start() {
    go = GetComponent<eng::Button>();
    if (!go) return;
    eng::Ref<BtnItem> self = this;
    go->AddListener([self] {
        if (self) self->send();
    });
}

void BtnItem::send() {
    BuildPanelCtrl* ctrl = BuildPanelManager::CtrlOfHub();
    if (!ctrl) return;
    ctrl->NowType = str;
    ctrl->RefreshTwo(str);
}
