/*
 * Keeps the references through which the login controller reads what was typed and the view binds
 * its buttons. They are filled by FindUI, which Init calls before EventBind.
 */
#pragma once
// The login panel's widgets.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class InputField;
}  // namespace eng
class RegisterPanelManager;

class RegisterPanelView : public eng::Script {
    ENG_SCRIPT(RegisterPanelView, eng::Script)
public:
    eng::Ref<RegisterPanelManager> RegisterPanelmanager;
    eng::Ref<eng::Button> NewRegBtn;
    eng::Ref<eng::Button> TouristBtn;
    eng::Ref<eng::InputField> AccountInput;
    eng::Ref<eng::InputField> PasswordInput;
    eng::Ref<eng::Button> FindBtn;
    eng::Ref<eng::Button> RegisterBtn;

    void Init();
    void FindUI();
    void EventBind();
};
