#pragma once
// One letter of the mailbox: an order for a dish's items, or a villager's task.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MailPanelCtrl;
class MailPanelView;

class MailPanelManager : public eng::Script {
    ENG_SCRIPT(MailPanelManager, eng::Script)
public:
    eng::Ref<MailPanelCtrl> MailPanelctrl;
    eng::Ref<MailPanelView> MailPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
