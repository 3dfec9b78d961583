#pragma once
// The tool enhancement panel: a forge's tap opens it on a block of four tools and one material;
// the player picks an owned tool and enhances it for coins and material, with a chance to fail
// and lose a level, or gains a certain level for a rewarded video.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class EquipPanelCtrl;
class EquipPanelView;

class EquipPanelManager : public eng::Script {
    ENG_SCRIPT(EquipPanelManager, eng::Script)
public:
    eng::Ref<EquipPanelCtrl> EquipPanelctrl;
    eng::Ref<EquipPanelView> EquipPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
