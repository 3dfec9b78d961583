#pragma once
// The map-founding panel, opened from the save-slot panel: the maps of the "Json/Map" table, one
// row each; its start button founds the chosen map for the slot in play and opens "Main".

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class FoundPanelCtrl;
class FoundPanelView;

class FoundPanelManager : public eng::Script {
    ENG_SCRIPT(FoundPanelManager, eng::Script)
public:
    eng::Ref<FoundPanelCtrl> FoundPanelctrl;
    eng::Ref<FoundPanelView> FoundPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
