#pragma once
// The sleep panel: the player figure sleeps in the bed it stands at to get its energy back, and
// while it sleeps four dreams offer rewarded videos. Enemies and prey that hit a sleeper wake it
// through the hub's panel.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class SleepPanelCtrl;
class SleepPanelView;

class SleepPanelManager : public eng::Script {
    ENG_SCRIPT(SleepPanelManager, eng::Script)
public:
    eng::Ref<SleepPanelCtrl> SleepPanelctrl;
    eng::Ref<SleepPanelView> SleepPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();

    // The controller of the hub's sleep panel; nullptr while the scene has none.
    static SleepPanelCtrl* CtrlOfHub();
};
