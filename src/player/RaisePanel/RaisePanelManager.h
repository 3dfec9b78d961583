#pragma once
// The feeding panel: what a pen's animal eats and costs in energy, what it gives and how long it
// takes; its Raise button pays and sends the animal home to produce.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class RaisePanelCtrl;
class RaisePanelView;

class RaisePanelManager : public eng::Script {
    ENG_SCRIPT(RaisePanelManager, eng::Script)
public:
    eng::Ref<RaisePanelCtrl> RaisePanelctrl;
    eng::Ref<RaisePanelView> RaisePanelview;

    // Attaches and initialises the controller, then the view.
    void Init();

    // The controller of the hub's feeding panel; nullptr while the scene has none.
    static RaisePanelCtrl* CtrlOfHub();
};
