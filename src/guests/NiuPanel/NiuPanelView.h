#pragma once
// The widgets of the capsule machine's panel, found by their paths in "NiuPanel", and its three
// buttons: back, one paid draw and ten draws for a video.

#include <array>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class NiuPanelCtrl;
class NiuPanelManager;

class NiuPanelView : public eng::Script {
    ENG_SCRIPT(NiuPanelView, eng::Script)
public:
    eng::Ref<NiuPanelManager> NiuPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> NiuD;
    eng::Ref<eng::Button> ADan;
    eng::Ref<eng::Image> Prop;  // the grand prize
    eng::Ref<eng::Text> Name;
    eng::Ref<eng::Image> PropA;
    eng::Ref<eng::Image> PropB;
    eng::Ref<eng::Image> PropC;
    eng::Ref<eng::Image> PropD;
    eng::Ref<eng::Image> PropE;
    eng::Ref<eng::Text> PropN;  // the price of one draw

    void Init();
    void FindUI();
    void EventBind();

    // The grade images A to E in order.
    std::array<eng::Image*, 5> GradeImages() const;
};
