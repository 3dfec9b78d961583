#pragma once
// The enter screen's widgets: the enter button and the line of text over it.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class UpdatePanelManager;

class UpdatePanelView : public eng::Script {
    ENG_SCRIPT(UpdatePanelView, eng::Script)
public:
    eng::Ref<UpdatePanelManager> UpdatePanelmanager;
    eng::Ref<eng::Button> EnterBtn;
    eng::Ref<eng::Text> QDText;

    void Init();
    void FindUI();
    void EventBind();
};
