#pragma once
// The widgets of the gear's enhancement, found by their paths in "IntensifyPanel": the list
// view ("Bg/OptionalEquip"), the enhance view ("Bg/Strong") and the top-level view ("Bg/lvMax"),
// and the templates of the rows, the material lines and the stars.

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Template;
class Text;
}  // namespace eng
class IntensifyPanelManager;

class IntensifyPanelView : public eng::Script {
    ENG_SCRIPT(IntensifyPanelView, eng::Script)
public:
    static constexpr int kStrongText = 776, kTopText = 777;  // Language ids of the view labels

    eng::Ref<IntensifyPanelManager> IntensifyPanelmanager;
    eng::Ref<eng::Button> BackBatn;
    eng::Ref<eng::Button> SelectBtn;
    eng::Ref<eng::Image> Equip;
    eng::Ref<eng::Object> OptionalEquip;
    eng::Ref<eng::Object> Content;
    std::shared_ptr<const eng::Template> IntensifyItem;
    eng::Ref<eng::Object> PropContent;
    eng::Ref<eng::Object> StarContent;
    eng::Ref<eng::Object> OStarContent;
    eng::Ref<eng::Object> PStarContent;
    eng::Ref<eng::Object> lvMax;
    eng::Ref<eng::Text> AddDataText;
    eng::Ref<eng::Object> Strong;
    eng::Ref<eng::Text> NumberVealue;
    eng::Ref<eng::Text> Vealue;
    eng::Ref<eng::Text> Ep;
    eng::Ref<eng::Text> RateTips;
    eng::Ref<eng::Button> IntensifyBtn;
    std::shared_ptr<const eng::Template> ShowItem;
    std::shared_ptr<const eng::Template> Grid;
    std::shared_ptr<const eng::Template> Xing;

    void Init();
    void FindUI();
    void EventBind();

    // Shows one of the three views and hides the other two.
    void ShowOnly(eng::Object* view);
    // A copy of `from` under `parent`; nullptr without either.
    static eng::Object* Add(const std::shared_ptr<const eng::Template>& from, eng::Object* parent);
};
