#pragma once
// The widgets of the feeding panel, found by their paths in "RaisePanel" (the Raise button's
// path is spelled "Bg/RaiesBtn" there), and its two buttons.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class RaisePanelManager;

class RaisePanelView : public eng::Script {
    ENG_SCRIPT(RaisePanelView, eng::Script)
public:
    static constexpr int kTitleText = 77;
    static constexpr int kRaiseText = 603;

    eng::Ref<RaisePanelManager> RaisePanelmanager;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Name;
    eng::Ref<eng::Text> Time;
    eng::Ref<eng::Text> Ep;
    eng::Ref<eng::Image> OutP;
    eng::Ref<eng::Text> OutPNum;
    eng::Ref<eng::Image> InP;
    eng::Ref<eng::Text> InPNum;
    eng::Ref<eng::Button> Raise;
    eng::Ref<eng::Text> RaiseName;
    eng::Ref<eng::Button> BackBtn;

    void Init();
    void FindUI();
    void EventBind();
};
