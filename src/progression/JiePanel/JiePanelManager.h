#pragma once
// The talent detail: the chance and the amount of a talent's present and next level, over the
// talent list.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class JiePanelCtrl;
class JiePanelView;

class JiePanelManager : public eng::Script {
    ENG_SCRIPT(JiePanelManager, eng::Script)
public:
    eng::Ref<JiePanelCtrl> JiePanelctrl;
    eng::Ref<JiePanelView> JiePanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
