#pragma once
// The work bar: a slider over the player figure that fills once per period of a timed work, for
// as long as the work's looping clip runs. Cancelling it stops the clip.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class ReadPanelCtrl;
class ReadPanelView;

class ReadPanelManager : public eng::Script {
    ENG_SCRIPT(ReadPanelManager, eng::Script)
public:
    eng::Ref<ReadPanelCtrl> ReadPanelctrl;
    eng::Ref<ReadPanelView> ReadPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();

    // The controller of the hub's work bar; nullptr while the scene has none.
    static ReadPanelCtrl* CtrlOfHub();
    // Whether the hub's work bar is shown (a timed work runs).
    static bool Running();
};
