#pragma once
// The HUD's widgets, found by their paths in the "MainPanel" template, and its button bindings.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace eng
class MainPanelManager;

class MainPanelView : public eng::Script {
    ENG_SCRIPT(MainPanelView, eng::Script)
public:
    eng::Ref<MainPanelManager> MainPanelmanager;
    eng::Ref<eng::Image> ObjBtnBox;
    eng::Ref<eng::Button> SetBtn;
    eng::Ref<eng::Button> BuBtn;
    eng::Ref<eng::Button> OpBtn;
    eng::Ref<eng::Image> OpIcon;
    eng::Ref<eng::Button> TaiBtn;
    eng::Ref<eng::Button> PacBtn;
    eng::Ref<eng::Button> EquBtn;
    eng::Ref<eng::Button> PlaBtn;
    eng::Ref<eng::Button> ProBtn;
    eng::Ref<eng::Button> DABtn;
    eng::Ref<eng::Button> SleBtn;
    eng::Ref<eng::Image> Mxd;
    eng::Ref<eng::Image> Bhd;
    eng::Ref<eng::Text> BuBo;
    eng::Ref<eng::Text> Bo;
    eng::Ref<eng::RectTransform> BoBg;
    eng::Ref<eng::Text> EpMax;
    eng::Ref<eng::Text> EpNum;
    eng::Ref<eng::Slider> Ep;
    eng::Ref<eng::Slider> Rp;
    eng::Ref<eng::Button> Lmap;
    eng::Ref<eng::Button> Rmap;
    eng::Ref<eng::Text> Lmn;
    eng::Ref<eng::Text> Rmn;
    eng::Ref<eng::Text> QDText;
    eng::Ref<eng::Object> Zy;
    eng::Ref<eng::Object> Dd;
    std::string DdItem = "DdItem";  // the order bubble's template
    eng::Ref<eng::Object> Xing;

    void Init();
    void FindUI();
    void EventBind();

private:
    // Binds `button` to the controller's method `method` by name, so a handler that lives in
    // another file of the controller joins without this view knowing it.
    void Bind(eng::Button* button, const char* method);
};
