#pragma once
// The widgets of "MailBoxPanel" and the row template "MailItem". Built without rows: whoever opens
// the list draws it (MailBoxPanelCtrl::Refresh).

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Template;
class Text;
}  // namespace eng
class MailBoxPanelManager;

class MailBoxPanelView : public eng::Script {
    ENG_SCRIPT(MailBoxPanelView, eng::Script)
public:
    static constexpr int kTitleText = 65, kEmptyText = 690;  // Language ids
    static constexpr const char* kRowTemplate = "MailItem";

    eng::Ref<MailBoxPanelManager> MailBoxPanelmanager;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Object> MailBox;  // parent of the rows
    std::shared_ptr<const eng::Template> Mail;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Text> Tips;  // shown only when there is no letter

    void Init();
    void FindUI();
    void EventBind();
};
