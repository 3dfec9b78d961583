#pragma once
// The hint panel: a text shown for one second.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class HintPanelCtrl;
class HintPanelView;

class HintPanelManager : public eng::Script {
    ENG_SCRIPT(HintPanelManager, eng::Script)
public:
    eng::Ref<HintPanelCtrl> HintPanelctrl;
    eng::Ref<HintPanelView> HintPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
