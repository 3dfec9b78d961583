#pragma once
// The widgets of the building menu, found by their paths in "BuildPanel", the row templates,
// and its close button.

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Template;
class Text;
}  // namespace eng
class BuildPanelManager;

class BuildPanelView : public eng::Script {
    ENG_SCRIPT(BuildPanelView, eng::Script)
public:
    static constexpr int kTitleText = 87, kCardTitleText = 88;  // Language ids
    static constexpr int kTipsYText = 671, kTipsDText = 672;
    static constexpr int kBeginnerLevel = 7;  // the beginner's text hides from this level on

    eng::Ref<BuildPanelManager> BuildPanelmanager;
    eng::Ref<eng::Object> Content;     // parent of the item rows
    eng::Ref<eng::Object> BtnContent;  // parent of the kind tabs
    std::shared_ptr<const eng::Template> BtnItem;
    std::shared_ptr<const eng::Template> GoodsItem;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Object> ObjBtnBox;  // the button strip
    std::shared_ptr<const eng::Template> BodyBtnItem;
    eng::Ref<eng::Text> TipsY;
    eng::Ref<eng::Text> TipsD;
    eng::Ref<eng::Object> materials;  // parent of the card's material rows
    std::shared_ptr<const eng::Template> Prop;
    eng::Ref<eng::Object> Build;  // the info card
    eng::Ref<eng::Object> Gt;     // the beginner's text

    void Init(BuildPanelManager* manager);
    void FindUI();
    void EventBind();
};
