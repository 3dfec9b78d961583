#pragma once
// The save-slot panel: the slots of the account in play, one to choose and start.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class ArchivePanelCtrl;
class ArchivePanelView;

class ArchivePanelManager : public eng::Script {
    ENG_SCRIPT(ArchivePanelManager, eng::Script)
public:
    eng::Ref<ArchivePanelCtrl> ArchivePanelctrl;
    eng::Ref<ArchivePanelView> ArchivePanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
