#pragma once
// The widgets of the profile, found by their paths in "AccoutDesPanel", and the seven badge
// templates ("Xkxa" for the fewest held to "Xkxg" for the most).

#include <array>
#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Template;
class Text;
}  // namespace eng
class AccoutDesPanelManager;

class AccoutDesPanelView : public eng::Script {
    ENG_SCRIPT(AccoutDesPanelView, eng::Script)
public:
    static constexpr int kBadges = 7;

    eng::Ref<AccoutDesPanelManager> AccoutDesPanelmanager;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Hao;  // the title
    eng::Ref<eng::Text> Tj;   // progress toward the next title
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Object> Xh;                                      // parent of the badges
    std::array<std::shared_ptr<const eng::Template>, kBadges> Xx;  // Xxa .. Xxg
    // The friend list and the detail of the friend chosen in it.
    eng::Ref<eng::Object> Content;
    eng::Ref<eng::Text> Fname;
    eng::Ref<eng::Text> Fexp;
    eng::Ref<eng::Text> Fguan;
    eng::Ref<eng::Text> Fxin;

    // Finds and binds the widgets, then draws the profile.
    void Init();
    void FindUI();
    void EventBind();
};
