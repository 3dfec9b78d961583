#pragma once
// The wardrobe: one kind of the player's gear (suits, mounts, pets, back items, weapons or tools)
// listed with the piece in use marked; picking an owned piece puts it on and saves.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class GatherPanelCtrl;
class GatherPanelView;

class GatherPanelManager : public eng::Script {
    ENG_SCRIPT(GatherPanelManager, eng::Script)
public:
    eng::Ref<GatherPanelCtrl> GatherPanelctrl;
    eng::Ref<GatherPanelView> GatherPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
