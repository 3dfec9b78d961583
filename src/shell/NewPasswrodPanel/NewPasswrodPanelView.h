/*
 * Init fills these references from the panel's own object; FindUI must run before EventBind, which
 * reads the button and manager found earlier.
 */
#pragma once
// The new-password panel's widgets.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
// Forward declarations are enough, as the widgets are held only through Ref.
class Button;
class InputField;
class Text;
}  // namespace eng
class NewPasswrodPanelManager;

class NewPasswrodPanelView : public eng::Script {
    ENG_SCRIPT(NewPasswrodPanelView, eng::Script)
public:
    eng::Ref<NewPasswrodPanelManager> NewPasswrodPanelmanager;
    eng::Ref<eng::Button> EnterBtn;
    eng::Ref<eng::InputField> NewPasswordInput;
    eng::Ref<eng::InputField> EnterPasswordInput;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Pass;
    eng::Ref<eng::Text> PassT;

    void Init();
    void FindUI();
    void EventBind();
};
