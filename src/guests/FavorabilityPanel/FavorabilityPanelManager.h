#pragma once
// The favour dialogue: a friend's current question and the replies the player may give.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class FavorabilityPanelCtrl;
class FavorabilityPanelView;

class FavorabilityPanelManager : public eng::Script {
    ENG_SCRIPT(FavorabilityPanelManager, eng::Script)
public:
    eng::Ref<FavorabilityPanelCtrl> FavorabilityPanelctrl;
    eng::Ref<FavorabilityPanelView> FavorabilityPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
