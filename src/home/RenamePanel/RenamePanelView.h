#pragma once
// The widgets of the rename panel, found by their paths in "RenamePanel"; its texts are set
// once, when the panel is built.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class InputField;
class Text;
}  // namespace eng
class RenamePanelManager;

class RenamePanelView : public eng::Script {
    ENG_SCRIPT(RenamePanelView, eng::Script)
public:
    // Language ids.
    static constexpr int kPlaceholderText = 657, kTitleText = 658, kPriceText = 659,
                         kGoldText = 106, kConfirmText = 603;

    eng::Ref<RenamePanelManager> RenamePanelmanager;
    eng::Ref<eng::Button> Back;
    eng::Ref<eng::Button> Enter;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Tips;
    eng::Ref<eng::InputField> NameInputField;

    void Init();
    void FindUI();
    void EventBind();
    void ShowTexts();
};
