#pragma once
// The widgets of "FavorabilityPanel" and the reply row template "FavoranilityItem".

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Slider;
class Template;
class Text;
}  // namespace eng
class FavorabilityPanelManager;

class FavorabilityPanelView : public eng::Script {
    ENG_SCRIPT(FavorabilityPanelView, eng::Script)
public:
    static constexpr const char* kRowTemplate = "FavoranilityItem";

    eng::Ref<FavorabilityPanelManager> FavorabilityPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Image> HeadIcon;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Name;
    eng::Ref<eng::Slider> Slider;
    eng::Ref<eng::Text> PresentEXP;
    eng::Ref<eng::Text> LVText;
    eng::Ref<eng::Text> PlotText;
    eng::Ref<eng::Object> OptionObject;  // parent of the reply rows
    std::shared_ptr<const eng::Template> FavoranilityItem;
    eng::Ref<eng::Object> PropIcon;  // the item a reply costs
    eng::Ref<eng::Image> Icon;
    eng::Ref<eng::Text> PropName;

    void Init();
    void FindUI();
    void EventBind();
};
