#pragma once
// The server list.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class SelectPanelCtrl;
class SelectPanelView;

class SelectPanelManager : public eng::Script {
    ENG_SCRIPT(SelectPanelManager, eng::Script)
public:
    eng::Ref<SelectPanelCtrl> SelectPanelctrl;
    eng::Ref<SelectPanelView> SelectPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
