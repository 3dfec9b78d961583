#pragma once
// The item-info popup: the name, description, kind text and icon of one item. The pack opens
// it for the selected item and hides it again; it has no close button of its own.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class PropShowPanelCtrl;
class PropShowPanelView;

class PropShowPanelManager : public eng::Script {
    ENG_SCRIPT(PropShowPanelManager, eng::Script)
public:
    eng::Ref<PropShowPanelCtrl> PropShowPanelctrl;
    eng::Ref<PropShowPanelView> PropShowPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
