#pragma once
// The widgets of the panel HeadPanel.

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Template;
}  // namespace eng
class HeadPanelManager;

class HeadPanelView : public eng::Script {
    ENG_SCRIPT(HeadPanelView, eng::Script)
public:
    eng::Ref<HeadPanelManager> HeadPanelmanager;
    eng::Ref<eng::Object> HeadIcon;
    eng::Ref<eng::Button> Back;
    // The row template, loaded once and kept.
    std::shared_ptr<const eng::Template> HeadPanelItem;

    void Init();
    void FindUI();
    void EventBind();
};
