/*
 * Declares the references the controller reads and the steps that fill them; they are usable only
 * after Init.
 */
#pragma once
// The find-password panel's widgets.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
// Forward declarations are enough for the references; a source file that uses a widget's members
// includes its header itself.
class Button;
class InputField;
class Text;
}  // namespace eng
class FindPanelManager;

class FindPanelView : public eng::Script {
    ENG_SCRIPT(FindPanelView, eng::Script)
public:
    eng::Ref<FindPanelManager> FindPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> NextStepBtn;
    eng::Ref<eng::Button> Send;
    eng::Ref<eng::InputField> CellphoneInput;
    eng::Ref<eng::InputField> VerificationCodeInput;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Name;
    eng::Ref<eng::Text> Acc;
    eng::Ref<eng::Text> Pass;

    void Init();
    void FindUI();
    void EventBind();

private:
    // Needs the references from FindUI, so Init calls it last.
    void SetTexts();
};
