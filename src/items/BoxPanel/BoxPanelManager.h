#pragma once
// The storage box: one cell per slot of the open box with its stacks, beside the pack; stacks
// are dragged between the two (and the pet pack), a tap shows a stack's item.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class BoxPanelCtrl;
class BoxPanelView;

class BoxPanelManager : public eng::Script {
    ENG_SCRIPT(BoxPanelManager, eng::Script)
public:
    eng::Ref<BoxPanelCtrl> BoxPanelctrl;
    eng::Ref<BoxPanelView> BoxPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
    // The box panel's controller in this scene; nullptr before the panel was first opened.
    static BoxPanelCtrl* CtrlOfHub();
};
