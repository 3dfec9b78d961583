#pragma once
// The widgets of "MailPanel". "ON", "OFF" and "Del" answer order letters here; the template binds
// them to the task-letter operations as well, each of which leaves the other kind alone.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class MailPanelManager;

class MailPanelView : public eng::Script {
    ENG_SCRIPT(MailPanelView, eng::Script)
public:
    // Language ids of the title and the three button labels.
    static constexpr int kTitleText = 66, kOnLabel = 625, kOffLabel = 577, kDelLabel = 626;

    eng::Ref<MailPanelManager> MailPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Image> HeadIcon;
    eng::Ref<eng::Text> MailText;
    eng::Ref<eng::Text> Name;
    eng::Ref<eng::Text> Text;
    eng::Ref<eng::Text> MailGold;
    eng::Ref<eng::Button> ON;
    eng::Ref<eng::Button> OFF;
    eng::Ref<eng::Button> Del;

    void Init();
    void FindUI();
    void EventBind();
};
