#pragma once
// The building menu: tabs of building kinds, the buildings of the chosen kind with what they
// cost, and the strip of buttons under a selected building. While it is open the home is in
// build mode.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class BuildPanelCtrl;
class BuildPanelView;

class BuildPanelManager : public eng::Script {
    ENG_SCRIPT(BuildPanelManager, eng::Script)
public:
    eng::Ref<BuildPanelCtrl> BuildPanelctrl;
    eng::Ref<BuildPanelView> BuildPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
    // The menu's controller in this scene; nullptr before the menu was first opened.
    static BuildPanelCtrl* CtrlOfHub();
};
