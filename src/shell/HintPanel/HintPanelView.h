#pragma once
// The widgets of the panel HintPanel.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Text;
}  // namespace eng
class HintPanelManager;

class HintPanelView : public eng::Script {
    ENG_SCRIPT(HintPanelView, eng::Script)
public:
    eng::Ref<HintPanelManager> HintPanelmanager;
    eng::Ref<eng::Text> HintText;

    void Init();
    void FindUI();
    void EventBind();
};
