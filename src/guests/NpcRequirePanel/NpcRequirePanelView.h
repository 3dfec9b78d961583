#pragma once
// The widgets of "NpcRequirePanel" and the suggestion row template "MenuItem".

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Template;
class Text;
}  // namespace eng
class NpcRequirePanelManager;

class NpcRequirePanelView : public eng::Script {
    ENG_SCRIPT(NpcRequirePanelView, eng::Script)
public:
    // Language ids of the fixed texts; the menu tip has a row of its own.
    static constexpr int kTitleText = 64, kServeLabel = 540, kRefuseLabel = 577;
    static constexpr int kLeadLabel = 764, kMenuTitle = 95, kMenuTip = 1236;
    static constexpr const char* kRowTemplate = "MenuItem";

    eng::Ref<NpcRequirePanelManager> NpcRequirePanelmanager;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Button> EnterBtn;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> LeadBtn;
    eng::Ref<eng::Button> Back;
    eng::Ref<eng::Image> Icon;
    eng::Ref<eng::Text> Number;
    eng::Ref<eng::Text> PriceText;
    eng::Ref<eng::Text> MTitle;
    eng::Ref<eng::Text> MTips;
    eng::Ref<eng::Object> Menu;  // parent of the suggestion rows
    std::shared_ptr<const eng::Template> MItem;

    void Init();
    void FindUI();
    void EventBind();
};
