#pragma once
// The capsule machine's panel: a machine's tap opens it with its type and price; it shows the
// grand prize and one prize item per grade, draws for coins or ten times for a rewarded video.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class NiuPanelCtrl;
class NiuPanelView;

class NiuPanelManager : public eng::Script {
    ENG_SCRIPT(NiuPanelManager, eng::Script)
public:
    eng::Ref<NiuPanelCtrl> NiuPanelctrl;
    eng::Ref<NiuPanelView> NiuPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
