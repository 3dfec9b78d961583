#pragma once
// The enter-server panel: the chosen server and the way in.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class SelectServerPanelCtrl;
class SelectServerPanelView;

class SelectServerPanelManager : public eng::Script {
    ENG_SCRIPT(SelectServerPanelManager, eng::Script)
public:
    eng::Ref<SelectServerPanelCtrl> SelectServerPanelctrl;
    eng::Ref<SelectServerPanelView> SelectServerPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
