#pragma once
// The head panel of the profile: the head icons and a close button.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class HeadPanelCtrl;
class HeadPanelView;

class HeadPanelManager : public eng::Script {
    ENG_SCRIPT(HeadPanelManager, eng::Script)
public:
    eng::Ref<HeadPanelCtrl> HeadPanelctrl;
    eng::Ref<HeadPanelView> HeadPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
