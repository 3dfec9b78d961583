#pragma once
// The widgets of the repair bench, found by their paths in "RepairPanel".

#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Template;
class Text;
}  // namespace eng
class RepairPanelManager;

class RepairPanelView : public eng::Script {
    ENG_SCRIPT(RepairPanelView, eng::Script)
public:
    eng::Ref<RepairPanelManager> RepairPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Button> SelectBtn;  // its first child shows the chosen piece's icon
    eng::Ref<eng::Button> RepairBtn;
    eng::Ref<eng::Text> NameText;
    eng::Ref<eng::Text> NowDp;
    eng::Ref<eng::Text> Tips;
    eng::Ref<eng::Image> CountDown;
    eng::Ref<eng::Image> JD;
    eng::Ref<eng::Image> Artifact;
    eng::Ref<eng::Object> DesObj;  // the choice of a piece
    eng::Ref<eng::Button> ReturnBtn;
    eng::Ref<eng::Object> Content;  // its rows
    std::shared_ptr<const eng::Template> Grid;
    std::shared_ptr<const eng::Template> RepairItem;

    void Init();
    void FindUI();
    void EventBind();

    // The image on the select button's first child; nullptr without one.
    eng::Image* SelectIcon() const;
};
