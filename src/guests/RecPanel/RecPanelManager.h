#pragma once
// The recruiting panel: what a recruitable villager asks to join the family and the jobs it will
// do; paying recruits it.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class RecPanelCtrl;
class RecPanelView;

class RecPanelManager : public eng::Script {
    ENG_SCRIPT(RecPanelManager, eng::Script)
public:
    eng::Ref<RecPanelCtrl> RecPanelctrl;
    eng::Ref<RecPanelView> RecPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
