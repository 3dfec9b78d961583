#pragma once
// The widgets of the station panel, found by their paths in "MetroPanel", the row template
// "MetroD" and the back button's binding.

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Template;
}  // namespace eng
class MetroPanelManager;

class MetroPanelView : public eng::Script {
    ENG_SCRIPT(MetroPanelView, eng::Script)
public:
    eng::Ref<MetroPanelManager> MetroPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Object> Content;
    std::shared_ptr<const eng::Template> ZhanDian;  // one destination row

    // Finds and binds the widgets, then lists the station's destinations.
    void Init();
    void FindUI();
    void EventBind();
};
