#pragma once
// The widgets of the study panel, found by their paths in "StudyPanel", and its three buttons:
// back, study for coins and the video offer.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class StudyPanelCtrl;
class StudyPanelManager;

class StudyPanelView : public eng::Script {
    ENG_SCRIPT(StudyPanelView, eng::Script)
public:
    eng::Ref<StudyPanelManager> StudyPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Text> Name;
    eng::Ref<eng::Image> Icon;
    // The max view.
    eng::Ref<eng::Object> lvMax;
    eng::Ref<eng::Text> MaxSA;  // chance at the top level
    eng::Ref<eng::Text> MaxSB;  // amount at the top level
    // The study view.
    eng::Ref<eng::Object> Strong;
    eng::Ref<eng::Button> StudyBtn;
    eng::Ref<eng::Text> Gold;  // the price, on the study button
    eng::Ref<eng::Button> ADBtn;
    eng::Ref<eng::Text> NowA;          // value of the present level
    eng::Ref<eng::Text> NexA;          // value of the next level
    eng::Ref<eng::Text> Show;          // whether the values are chances or amounts
    eng::Ref<eng::Text> NumberVealue;  // the present level number
    eng::Ref<eng::Text> Vealue;        // the next level number
    eng::Ref<eng::Object> OStarContent;
    eng::Ref<eng::Object> PStarContent;
    std::string Xing = "XingItem";  // the star template

    void Init();
    void FindUI();
    void EventBind();
};
