/*
 * Shares the form's widgets with the controller: Init fills the public references, and Register
 * reads the inputs and the toggle through them at each press.
 */
#pragma once
// The registration panel's widgets.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace eng
class NewRegPanelManager;

class NewRegPanelView : public eng::Script {
    ENG_SCRIPT(NewRegPanelView, eng::Script)
public:
    eng::Ref<NewRegPanelManager> NewRegPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> GainBtn;
    eng::Ref<eng::InputField> CellphoneInput;
    eng::Ref<eng::InputField> VerifyInput;
    // Register goes on only when this and EnterPasswordInput are both non-empty and equal.
    eng::Ref<eng::InputField> PasswordInput;
    eng::Ref<eng::InputField> EnterPasswordInput;
    eng::Ref<eng::Toggle> AgreementToggle;
    eng::Ref<eng::Button> RegisterBtn;
    eng::Ref<eng::Text> Title;

    void Init();
    void FindUI();
    void EventBind();
};
