#pragma once
// The logic of the message menu: both panels it opens stand over it; it stays open.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MessagePanelManager;

class MessagePanelCtrl : public eng::Script {
    ENG_SCRIPT(MessagePanelCtrl, eng::Script)
public:
    eng::Ref<MessagePanelManager> MessagePanelmanager;

    void Init();
    void Back();
    void Homeland();
    void PlayerAccout();

    ENG_METHODS(Back, Homeland, PlayerAccout)
};
