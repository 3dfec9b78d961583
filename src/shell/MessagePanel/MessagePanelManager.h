#pragma once
// A small menu: the homeland particulars and the player's profile.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MessagePanelCtrl;
class MessagePanelView;

class MessagePanelManager : public eng::Script {
    ENG_SCRIPT(MessagePanelManager, eng::Script)
public:
    eng::Ref<MessagePanelCtrl> MessagePanelctrl;
    eng::Ref<MessagePanelView> MessagePanelview;

    // Attaches and initialises the controller, then the view.
    void Init();
};
