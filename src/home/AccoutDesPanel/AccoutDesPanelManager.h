#pragma once
// The profile: a badge per pack entry, whose look rises with the count held, the title that the
// kinds held 200 times or more earn, and the detail of one friend.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class AccoutDesPanelCtrl;
class AccoutDesPanelView;

class AccoutDesPanelManager : public eng::Script {
    ENG_SCRIPT(AccoutDesPanelManager, eng::Script)
public:
    eng::Ref<AccoutDesPanelCtrl> AccoutDesPanelctrl;
    eng::Ref<AccoutDesPanelView> AccoutDesPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
