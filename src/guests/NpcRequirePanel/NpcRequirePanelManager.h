#pragma once
// The guest-order panel: the dish a seated guest ordered, the suggested dishes of its menu group,
// and serving, adopting a suggestion or refusing.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class NpcRequirePanelCtrl;
class NpcRequirePanelView;

class NpcRequirePanelManager : public eng::Script {
    ENG_SCRIPT(NpcRequirePanelManager, eng::Script)
public:
    eng::Ref<NpcRequirePanelCtrl> NpcRequirePanelctrl;
    eng::Ref<NpcRequirePanelView> NpcRequirePanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
