#pragma once
// The registration panel: a new local account named by a phone number.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class NewRegPanelCtrl;
class NewRegPanelView;

class NewRegPanelManager : public eng::Script {
    ENG_SCRIPT(NewRegPanelManager, eng::Script)
public:
    eng::Ref<NewRegPanelCtrl> NewRegPanelctrl;
    eng::Ref<NewRegPanelView> NewRegPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
