#pragma once
// The build-step confirmation panel: before a room, production-station or tool-station step is
// bought (other than the first step), it shows the step's name, price and contents and offers
// to pay or to take the step free for a rewarded video.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class PrayPanelCtrl;
class PrayPanelView;

class PrayPanelManager : public eng::Script {
    ENG_SCRIPT(PrayPanelManager, eng::Script)
public:
    eng::Ref<PrayPanelCtrl> PrayPanelctrl;
    eng::Ref<PrayPanelView> PrayPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
