#pragma once
// The world-map panel: the maps as entries, the chosen map's title and description, and the
// flight to another map's landing place for one ticket.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class WMapPanelCtrl;
class WMapPanelView;

class WMapPanelManager : public eng::Script {
    ENG_SCRIPT(WMapPanelManager, eng::Script)
public:
    eng::Ref<WMapPanelCtrl> WMapPanelctrl;
    eng::Ref<WMapPanelView> WMapPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
