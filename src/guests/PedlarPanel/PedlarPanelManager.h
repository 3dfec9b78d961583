#pragma once
// The trip panel: while the companion is home it offers six trips for energy; while one runs, or
// once it is back, it shows the loot found so far, which is collected once or ten times for a
// rewarded video.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class PedlarPanelCtrl;
class PedlarPanelView;

class PedlarPanelManager : public eng::Script {
    ENG_SCRIPT(PedlarPanelManager, eng::Script)
public:
    eng::Ref<PedlarPanelCtrl> PedlarPanelctrl;
    eng::Ref<PedlarPanelView> PedlarPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
