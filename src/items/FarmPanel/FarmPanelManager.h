#pragma once
// The recipe panel: a recipe's ingredients with the amounts it needs, its energy cost and its
// product; its button makes one product, or more through the talent yield bonus.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class FarmPanelCtrl;
class FarmPanelView;

class FarmPanelManager : public eng::Script {
    ENG_SCRIPT(FarmPanelManager, eng::Script)
public:
    eng::Ref<FarmPanelCtrl> FarmPanelctrl;
    eng::Ref<FarmPanelView> FarmPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
