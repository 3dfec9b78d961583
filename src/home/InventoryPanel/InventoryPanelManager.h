#pragma once
// The offline-earnings pop-up: the coins earned while away, collected once or, for a rewarded
// video, ten times. The energy earned was added before the pop-up shows.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class InventoryPanelCtrl;
class InventoryPanelView;

class InventoryPanelManager : public eng::Script {
    ENG_SCRIPT(InventoryPanelManager, eng::Script)
public:
    eng::Ref<InventoryPanelCtrl> InventoryPanelctrl;
    eng::Ref<InventoryPanelView> InventoryPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
