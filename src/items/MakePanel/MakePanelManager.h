#pragma once
// The production list: four tabs of twenty recipes, of which it lists those the build chain has
// unlocked with their product's name, icon and count held; a row opens the recipe.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MakePanelCtrl;
class MakePanelView;

class MakePanelManager : public eng::Script {
    ENG_SCRIPT(MakePanelManager, eng::Script)
public:
    eng::Ref<MakePanelCtrl> MakePanelctrl;
    eng::Ref<MakePanelView> MakePanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
