#pragma once
// The login panel: guest entry, login by name and password, and the ways to registration and
// the find-password panel.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class RegisterPanelCtrl;
class RegisterPanelView;

class RegisterPanelManager : public eng::Script {
    ENG_SCRIPT(RegisterPanelManager, eng::Script)
public:
    eng::Ref<RegisterPanelCtrl> RegisterPanelctrl;
    eng::Ref<RegisterPanelView> RegisterPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
