#pragma once
// The repair bench: one chosen tool or weapon with its durability, its icon and a tip, and a
// repair button that tests the player's energy and gold. Nothing is repaired, paid or saved: no
// save field holds a piece's durability, so the bench shows what its rows carry.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class RepairPanelCtrl;
class RepairPanelView;

class RepairPanelManager : public eng::Script {
    ENG_SCRIPT(RepairPanelManager, eng::Script)
public:
    eng::Ref<RepairPanelCtrl> RepairPanelctrl;
    eng::Ref<RepairPanelView> RepairPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
