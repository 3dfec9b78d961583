#pragma once
// The max-energy panel of the HUD's diary button: its one offer is a rewarded video that raises
// the energy maximum by 10 and fills the energy.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class DiaryPanelCtrl;
class DiaryPanelView;

class DiaryPanelManager : public eng::Script {
    ENG_SCRIPT(DiaryPanelManager, eng::Script)
public:
    eng::Ref<DiaryPanelCtrl> DiaryPanelctrl;
    eng::Ref<DiaryPanelView> DiaryPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
