#pragma once
// The widgets of "TaskPanel": the close and main buttons and the two text lines.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class TaskPanelManager;

class TaskPanelView : public eng::Script {
    ENG_SCRIPT(TaskPanelView, eng::Script)
public:
    eng::Ref<TaskPanelManager> TaskPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> OBtn;  // its child "Text" is the label
    eng::Ref<eng::Text> ShowTips;
    eng::Ref<eng::Text> PropTips;

    // Finds and binds the widgets, then chooses the task to show.
    void Init();
    void FindUI();
    void EventBind();
};
