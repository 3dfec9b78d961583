#pragma once
// The rename panel: a new player name for 100 gold.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class RenamePanelCtrl;
class RenamePanelView;

class RenamePanelManager : public eng::Script {
    ENG_SCRIPT(RenamePanelManager, eng::Script)
public:
    eng::Ref<RenamePanelCtrl> RenamePanelctrl;
    eng::Ref<RenamePanelView> RenamePanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
