#pragma once
// The widgets of the message menu, found by their paths in "MessagePanel".

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}  // namespace eng
class MessagePanelManager;
class MessagePanelCtrl;

class MessagePanelView : public eng::Script {
    ENG_SCRIPT(MessagePanelView, eng::Script)
public:
    eng::Ref<MessagePanelManager> MessagePanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> HomelandBtn;
    eng::Ref<eng::Button> PlayerBtn;

    void Init();
    void FindUI();
    void EventBind();

private:
    void Bind(eng::Button* button, void (*press)(MessagePanelCtrl&));
};
