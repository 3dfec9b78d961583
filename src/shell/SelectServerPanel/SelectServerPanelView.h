/*
 * Keeps the enter-server panel's widget references, filled by FindUI before EventBind uses them;
 * the server list's rows also reach NameText through this view.
 */
#pragma once
// The enter-server panel's widgets.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class SelectServerPanelManager;

class SelectServerPanelView : public eng::Script {
    ENG_SCRIPT(SelectServerPanelView, eng::Script)
public:
    eng::Ref<SelectServerPanelManager> SelectServerPanelmanager;
    eng::Ref<eng::Button> EnterIntoBtn;
    eng::Ref<eng::Button> SelectBtn;
    eng::Ref<eng::Text> NameText;

    void Init();
    void FindUI();
    void EventBind();
};
