#pragma once
// The main HUD over every world scene: coins, energy, stars, the room in view and the buttons
// into the home's panels.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MainPanelCtrl;
class MainPanelView;

class MainPanelManager : public eng::Script {
    ENG_SCRIPT(MainPanelManager, eng::Script)
public:
    eng::Ref<MainPanelCtrl> MainPanelctrl;
    eng::Ref<MainPanelView> MainPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
