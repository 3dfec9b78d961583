#pragma once
// The find-password panel.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class FindPanelCtrl;
class FindPanelView;

class FindPanelManager : public eng::Script {
    ENG_SCRIPT(FindPanelManager, eng::Script)
public:
    eng::Ref<FindPanelCtrl> FindPanelctrl;
    eng::Ref<FindPanelView> FindPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
