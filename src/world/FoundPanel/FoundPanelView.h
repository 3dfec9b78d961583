#pragma once
// The widgets of the map-founding panel, found by their paths in "FoundPanel": the list the map
// rows go in, the row template "FoundItem", and the return and start buttons.

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Template;
}  // namespace eng
class FoundPanelManager;

class FoundPanelView : public eng::Script {
    ENG_SCRIPT(FoundPanelView, eng::Script)
public:
    eng::Ref<FoundPanelManager> FoundPanelmanager;
    eng::Ref<eng::Object> Content;
    std::shared_ptr<const eng::Template> FoundItem;
    eng::Ref<eng::Button> ReturnBtn;
    eng::Ref<eng::Button> StarGameBtn;

    // Finds and binds the widgets, then lists the maps.
    void Init();
    void FindUI();
    void EventBind();
};
