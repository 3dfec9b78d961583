#pragma once
// The station panel: the destinations the metro offers from the station it is open at, with
// their fares in gold.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MetroPanelCtrl;
class MetroPanelView;

class MetroPanelManager : public eng::Script {
    ENG_SCRIPT(MetroPanelManager, eng::Script)
public:
    eng::Ref<MetroPanelCtrl> MetroPanelctrl;
    eng::Ref<MetroPanelView> MetroPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
