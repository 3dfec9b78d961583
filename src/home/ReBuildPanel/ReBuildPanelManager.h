#pragma once
// The unlock-step panel: the next of the 24 unlock steps, its name, icon, description and price,
// paid in coins or taken for a rewarded video. It also carries the item-based repair of ruins.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class ReBuildPanelCtrl;
class ReBuildPanelView;

class ReBuildPanelManager : public eng::Script {
    ENG_SCRIPT(ReBuildPanelManager, eng::Script)
public:
    eng::Ref<ReBuildPanelCtrl> ReBuildPanelctrl;
    eng::Ref<ReBuildPanelView> ReBuildPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
