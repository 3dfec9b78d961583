#pragma once
// The widgets of the wardrobe, found by their paths in "GatherPanel", and its row template.

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Template;
class Text;
}  // namespace eng
class GatherPanelManager;

class GatherPanelView : public eng::Script {
    ENG_SCRIPT(GatherPanelView, eng::Script)
public:
    static constexpr const char* kRowTemplate = "GatherItem";

    eng::Ref<GatherPanelManager> GatherPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Object> Content;  // the rows
    // One row: a button with an image on its root, children "Text" (the name), "Image" (the
    // in-use mark) and "Icon".
    std::shared_ptr<const eng::Template> GatherItem;

    void Init();
    void FindUI();
    void EventBind();

    // A new row under Content; nullptr without the row template or the list.
    eng::Object* AddRow();
};
