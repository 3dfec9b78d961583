#pragma once
// The gear's enhancement: the owned weapons and outfits, and for the chosen piece the bonus of
// its level and of the next with their stars, the chance and the costs; a paid step that a roll
// makes one level up or one level down (never below 1).

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class IntensifyPanelCtrl;
class IntensifyPanelView;

class IntensifyPanelManager : public eng::Script {
    ENG_SCRIPT(IntensifyPanelManager, eng::Script)
public:
    eng::Ref<IntensifyPanelCtrl> IntensifyPanelctrl;
    eng::Ref<IntensifyPanelView> IntensifyPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
