#pragma once
// The widgets of the unlock-step panel, found by their paths in "ReBuildPanel", and its three
// buttons.

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Template;
class Text;
}  // namespace eng
class ReBuildPanelManager;
class ReBuildPanelCtrl;

class ReBuildPanelView : public eng::Script {
    ENG_SCRIPT(ReBuildPanelView, eng::Script)
public:
    eng::Ref<ReBuildPanelManager> ReBuildPanelmanager;
    eng::Ref<eng::Button> ReBuild;
    eng::Ref<eng::Text> Bo;
    eng::Ref<eng::Button> AdBuild;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Text> BuildName;
    eng::Ref<eng::Image> Icon;
    eng::Ref<eng::Text> Tips;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Gold;
    eng::Ref<eng::Object> Container;
    std::shared_ptr<const eng::Template> Item;  // the repair form's ingredient row
    eng::Ref<eng::Button> RTr;

    void Init();
    void FindUI();
    void EventBind();
};
