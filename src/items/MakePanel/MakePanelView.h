#pragma once
// The widgets of the production list, found by their paths in "MakePanel", and its buttons: back
// and the four tabs.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}
class MakePanelCtrl;
class MakePanelManager;

class MakePanelView : public eng::Script {
    ENG_SCRIPT(MakePanelView, eng::Script)
public:
    eng::Ref<MakePanelManager> MakePanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Object> Content;      // the rows
    std::string MakeItem = "MakeItem";  // the row template
    eng::Ref<eng::Button> Pr;           // the tabs 1 to 4
    eng::Ref<eng::Button> Jg;
    eng::Ref<eng::Button> Sc;
    eng::Ref<eng::Button> Dz;

    void Init();
    void FindUI();
    void EventBind();
};
