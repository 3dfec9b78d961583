#pragma once
// The widgets of the talent list, found by their paths in "TalentPanel", and its back button.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class TalentPanelManager;

class TalentPanelView : public eng::Script {
    ENG_SCRIPT(TalentPanelView, eng::Script)
public:
    eng::Ref<TalentPanelManager> TalentPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Text> Title;         // never looked up
    eng::Ref<eng::Object> Talent;      // the list content
    std::string TItem = "TalentItem";  // the row template

    void Init();
    void FindUI();
    void EventBind();
};
