#pragma once
// The widgets of the talent detail, found by their paths in "JiePanel", and its back button.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class JiePanelManager;

class JiePanelView : public eng::Script {
    ENG_SCRIPT(JiePanelView, eng::Script)
public:
    eng::Ref<JiePanelManager> JiePanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Text> ATips;    // present level: chance
    eng::Ref<eng::Text> BTips;    // present level: amount
    eng::Ref<eng::Text> CTips;    // next level: chance
    eng::Ref<eng::Text> DTips;    // next level: amount
    eng::Ref<eng::Object> Tips;   // shown below the top level
    eng::Ref<eng::Object> MTips;  // shown at the top level

    void Init();
    void FindUI();
    void EventBind();
};
