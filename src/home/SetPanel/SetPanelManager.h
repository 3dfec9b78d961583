#pragma once
// The settings panel: music and sound volumes, the image-effects switch and quitting. The
// settings live in the slot's player record, so each slot keeps its own.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class SetPanelCtrl;
class SetPanelView;

class SetPanelManager : public eng::Script {
    ENG_SCRIPT(SetPanelManager, eng::Script)
public:
    eng::Ref<SetPanelCtrl> SetPanelctrl;
    eng::Ref<SetPanelView> SetPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
