#pragma once
// The pack: six pages of twenty of the slot's pack records, the capacity and the capacity
// dialog whose rewarded video raises it. Its rows are the pack's cells: a tap selects the item
// and shows its info, the use button uses it.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class PackPanelCtrl;
class PackPanelView;

class PackPanelManager : public eng::Script {
    ENG_SCRIPT(PackPanelManager, eng::Script)
public:
    eng::Ref<PackPanelCtrl> PackPanelctrl;
    eng::Ref<PackPanelView> PackPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
