#pragma once
// The widgets of the world-map panel, found by their paths in "WMapPanel", and their bindings.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class WMapPanelManager;

class WMapPanelView : public eng::Script {
    ENG_SCRIPT(WMapPanelView, eng::Script)
public:
    static constexpr int kTipsText = 725;

    eng::Ref<WMapPanelManager> WMapPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Object> Content;  // the map entries
    eng::Ref<eng::Image> ShowMap;   // its "Name" and "Res" show the chosen map
    eng::Ref<eng::Text> Tips;
    eng::Ref<eng::Button> FeiBtn;

    // Finds and binds the widgets, then marks the open map and shows the selection.
    void Init();
    void FindUI();
    void EventBind();
};
