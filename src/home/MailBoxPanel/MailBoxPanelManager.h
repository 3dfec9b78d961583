#pragma once
// The mailbox: the list of the slot's letters, one row each; a row opens its letter.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MailBoxPanelCtrl;
class MailBoxPanelView;

class MailBoxPanelManager : public eng::Script {
    ENG_SCRIPT(MailBoxPanelManager, eng::Script)
public:
    eng::Ref<MailBoxPanelCtrl> MailBoxPanelctrl;
    eng::Ref<MailBoxPanelView> MailBoxPanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
