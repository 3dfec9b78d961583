#pragma once
// The enter screen: the panel between the opening animation and the game.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class UpdatePanelCtrl;
class UpdatePanelView;

class UpdatePanelManager : public eng::Script {
    ENG_SCRIPT(UpdatePanelManager, eng::Script)
public:
    eng::Ref<UpdatePanelCtrl> UpdatePanelctrl;
    eng::Ref<UpdatePanelView> UpdatePanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
