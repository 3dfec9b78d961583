// How the player figure's Use reaches a pen's animal: the feeding panel, set for that animal.

#include "platform/scene/Object.h"
#include "player/PlayerTools.h"
#include "player/Raise.h"
#include "player/RaisePanel/RaisePanelCtrl.h"
#include "player/RaisePanel/RaisePanelManager.h"
#include "shell/UiManager.h"

namespace Tools {

bool OpenFeeding(eng::Object& animal) {
    UiManager* hub = UiManager::_Instance.get();
    const ::Raise* raise = animal.GetComponent<::Raise>();
    if (!hub || !raise) return false;
    hub->InitRaisePanel();
    RaisePanelCtrl* ctrl = RaisePanelManager::CtrlOfHub();
    if (!ctrl) return false;
    ctrl->NpcID = raise->NpcID;
    ctrl->Npc = &animal;
    ctrl->Refresh();
    return true;
}

}  // namespace Tools
