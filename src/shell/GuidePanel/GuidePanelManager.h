#pragma once
// The guide pointer: an overlay whose pointer the cutscenes show and hide.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class GuidePanelCtrl;
class GuidePanelView;

class GuidePanelManager : public eng::Script {
    ENG_SCRIPT(GuidePanelManager, eng::Script)
public:
    eng::Ref<GuidePanelCtrl> GuidePanelctrl;
    eng::Ref<GuidePanelView> GuidePanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
