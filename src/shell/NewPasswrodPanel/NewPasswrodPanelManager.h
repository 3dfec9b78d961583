#pragma once
// The new-password panel.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class NewPasswrodPanelCtrl;
class NewPasswrodPanelView;

class NewPasswrodPanelManager : public eng::Script {
    ENG_SCRIPT(NewPasswrodPanelManager, eng::Script)
public:
    eng::Ref<NewPasswrodPanelCtrl> NewPasswrodPanelctrl;
    eng::Ref<NewPasswrodPanelView> NewPasswrodPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
