#pragma once
// The widgets of the offline-earnings pop-up, found by their paths in "InventoryPanel". The
// pop-up has no back button: one of its two buttons closes it.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class InventoryPanelManager;
class InventoryPanelCtrl;

class InventoryPanelView : public eng::Script {
    ENG_SCRIPT(InventoryPanelView, eng::Script)
public:
    eng::Ref<InventoryPanelManager> InventoryPanelmanager;
    eng::Ref<eng::Button> AdBtn;
    eng::Ref<eng::Button> BoBtn;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Bo;

    void Init();
    void FindUI();
    void EventBind();
};
