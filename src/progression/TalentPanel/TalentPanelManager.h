#pragma once
// The talent list: the HUD's talent button and a talent tap target open it; it lists the twelve
// talents with their icons, names and level stars, and a row opens the talent's detail.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class TalentPanelCtrl;
class TalentPanelView;

class TalentPanelManager : public eng::Script {
    ENG_SCRIPT(TalentPanelManager, eng::Script)
public:
    eng::Ref<TalentPanelCtrl> TalentPanelctrl;
    eng::Ref<TalentPanelView> TalentPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
