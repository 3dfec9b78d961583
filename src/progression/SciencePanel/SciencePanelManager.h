#pragma once
// The tool collection: every tool with the player's level of it and the attack the levels give;
// picking an owned tool dresses the companion in it or makes it the companion's pet.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class SciencePanelCtrl;
class SciencePanelView;

class SciencePanelManager : public eng::Script {
    ENG_SCRIPT(SciencePanelManager, eng::Script)
public:
    eng::Ref<SciencePanelCtrl> SciencePanelctrl;
    eng::Ref<SciencePanelView> SciencePanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
