#pragma once
// The entrusting panel: a free family member's jobs, or the product it brought home.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class EntPanelCtrl;
class EntPanelView;

class EntPanelManager : public eng::Script {
    ENG_SCRIPT(EntPanelManager, eng::Script)
public:
    eng::Ref<EntPanelCtrl> EntPanelctrl;
    eng::Ref<EntPanelView> EntPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
