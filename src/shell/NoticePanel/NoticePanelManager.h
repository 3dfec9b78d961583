#pragma once
// A panel without content of its own.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class NoticePanelCtrl;
class NoticePanelView;

class NoticePanelManager : public eng::Script {
    ENG_SCRIPT(NoticePanelManager, eng::Script)
public:
    eng::Ref<NoticePanelCtrl> NoticePanelctrl;
    eng::Ref<NoticePanelView> NoticePanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
