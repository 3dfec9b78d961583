#pragma once
// The widgets of the tool enhancement panel, found by their paths in "EquipPanel", and its three
// buttons: back, enhance and the video offer.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class EquipPanelCtrl;
class EquipPanelManager;

class EquipPanelView : public eng::Script {
    ENG_SCRIPT(EquipPanelView, eng::Script)
public:
    static constexpr const char* kRowTemplate = "EquipItem";

    eng::Ref<EquipPanelManager> EquipPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Text> Title;
    eng::Ref<eng::Text> Tips;
    eng::Ref<eng::Object> ScrollView;
    eng::Ref<eng::Object> AContent;  // the list rows
    eng::Ref<eng::Text> NTip;        // the attack
    eng::Ref<eng::Object> EqTip;     // shown when the block holds no owned tool
    eng::Ref<eng::Object> Ts;        // the hint while no tool is selected
    // The max view.
    eng::Ref<eng::Object> lvMax;
    eng::Ref<eng::Text> AddDataText;
    eng::Ref<eng::Object> StarContent;
    // The enhance view.
    eng::Ref<eng::Object> Strong;
    eng::Ref<eng::Text> NumberVealue;  // attack worth of the present level
    eng::Ref<eng::Object> OStarContent;
    eng::Ref<eng::Text> Vealue;  // attack worth of the next level
    eng::Ref<eng::Object> PStarContent;
    eng::Ref<eng::Button> IntensifyBtn;
    eng::Ref<eng::Text> IntBo;     // the coin cost, on the enhance button
    eng::Ref<eng::Text> RateTips;  // the chance
    eng::Ref<eng::Image> Prop;     // the material's icon
    eng::Ref<eng::Text> PName;     // the material count
    eng::Ref<eng::Button> AdBtn;

    void Init();
    void FindUI();
    void EventBind();
};
