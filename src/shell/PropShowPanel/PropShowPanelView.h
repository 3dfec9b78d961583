#pragma once
// The widgets of the item-info popup, found by their paths in "PropShowPanel"; it binds nothing.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class PropShowPanelManager;

class PropShowPanelView : public eng::Script {
    ENG_SCRIPT(PropShowPanelView, eng::Script)
public:
    eng::Ref<PropShowPanelManager> PropShowPanelmanager;
    eng::Ref<eng::Text> Des;
    eng::Ref<eng::Text> Name;
    eng::Ref<eng::Text> Type;
    eng::Ref<eng::Image> Icon;

    void Init();
    void FindUI();
};
