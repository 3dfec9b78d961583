#pragma once
// The give-item panel, a developer's tool: adds any number of any item to the pack from two
// input fields, under the pack's capacity rules.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class WhiteToPanelCtrl;
class WhiteToPanelView;

class WhiteToPanelManager : public eng::Script {
    ENG_SCRIPT(WhiteToPanelManager, eng::Script)
public:
    eng::Ref<WhiteToPanelCtrl> WhiteToPanelctrl;
    eng::Ref<WhiteToPanelView> WhiteToPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
