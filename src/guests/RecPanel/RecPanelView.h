#pragma once
// The widgets of "RecPanel" and its job row template "RecItem".

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Template;
class Text;
}  // namespace eng
class RecPanelManager;

class RecPanelView : public eng::Script {
    ENG_SCRIPT(RecPanelView, eng::Script)
public:
    static constexpr int kRecruitText = 93, kTipsText = 751;
    static constexpr const char* kRowTemplate = "RecItem";

    eng::Ref<RecPanelManager> RecPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> RecBtn;
    eng::Ref<eng::Object> Work;  // parent of the job rows
    std::shared_ptr<const eng::Template> Prop;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Tips;
    eng::Ref<eng::Text> PGold;
    eng::Ref<eng::Text> Name;
    eng::Ref<eng::Text> Gold;

    void Init();
    void FindUI();
    void EventBind();
};
