#pragma once
// The gift pop-up: the visiting animal's gift of three items and some coins, taken once or, for a
// rewarded video, ten times. Closing it sends the animal away.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class DiePanelCtrl;
class DiePanelView;

class DiePanelManager : public eng::Script {
    ENG_SCRIPT(DiePanelManager, eng::Script)
public:
    eng::Ref<DiePanelCtrl> DiePanelctrl;
    eng::Ref<DiePanelView> DiePanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
