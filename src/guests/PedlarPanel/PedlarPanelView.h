#pragma once
// The widgets of the trip panel, found by their paths in "PedlarPanel", its row templates and its
// four buttons: close, start, collect and collect ten times for a video.

#include <memory>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Slider;
class Template;
class Text;
}  // namespace eng
class PedlarPanelManager;

class PedlarPanelView : public eng::Script {
    ENG_SCRIPT(PedlarPanelView, eng::Script)
public:
    static constexpr const char* kLootTemplate = "PropPeItem";
    static constexpr const char* kChoiceTemplate = "PedlarItem";

    eng::Ref<PedlarPanelManager> PedlarPanelmanager;
    eng::Ref<eng::Button> ON;    // close
    eng::Ref<eng::Text> Tips;    // the heading
    eng::Ref<eng::Object> Text;  // the basket part
    eng::Ref<eng::Object> Maox;  // the loot rows
    eng::Ref<eng::Button> PrBtn;
    eng::Ref<eng::Button> ADBtn;
    eng::Ref<eng::Slider> Jd;       // the trip's progress
    eng::Ref<eng::Object> Mx;       // the choice part
    eng::Ref<eng::Object> Content;  // the choice rows
    eng::Ref<eng::Button> EpBtn;
    eng::Ref<eng::Text> Ep;  // the chosen trip's energy price
    // Loaded once and kept: a loot row ("Icon", "Quantity", "Name") and a choice row (carrying
    // PedlarItem; "Prop", "Name", "Price", "Image").
    std::shared_ptr<const eng::Template> PropItem;
    std::shared_ptr<const eng::Template> PedlarItem;

    void Init();
    void FindUI();
    void EventBind();

    // A new row from `row` under `parent`; nullptr without either.
    static eng::Object* AddRow(const std::shared_ptr<const eng::Template>& row,
                               eng::Object* parent);
};
