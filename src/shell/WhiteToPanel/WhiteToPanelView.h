#pragma once
// The widgets of the give-item panel, found by their paths in "WhiteToPanel".

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class InputField;
}  // namespace eng
class WhiteToPanelManager;
class WhiteToPanelCtrl;

class WhiteToPanelView : public eng::Script {
    ENG_SCRIPT(WhiteToPanelView, eng::Script)
public:
    eng::Ref<WhiteToPanelManager> WhiteToPanelmanager;
    eng::Ref<eng::Button> BakcBtn;
    eng::Ref<eng::Button> EnterBtn;
    eng::Ref<eng::InputField> InputFieldId;
    eng::Ref<eng::InputField> InputFieldNumber;

    void Init();
    void FindUI();
    void EventBind();

private:
    void Bind(eng::Button* button, void (*press)(WhiteToPanelCtrl&));
};
