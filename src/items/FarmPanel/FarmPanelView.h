#pragma once
// The widgets of the recipe panel, found by their paths in "FarmPanel", and its back and make
// buttons.

#include <array>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class FarmPanelCtrl;
class FarmPanelManager;

class FarmPanelView : public eng::Script {
    ENG_SCRIPT(FarmPanelView, eng::Script)
public:
    eng::Ref<FarmPanelManager> FarmPanelmanager;
    eng::Ref<eng::Button> BackBtn;
    eng::Ref<eng::Text> Title;  // the product's name
    eng::Ref<eng::Button> MakeBtn;
    eng::Ref<eng::Image> Artifact;  // the product's icon
    eng::Ref<eng::Text> Ep;         // the energy cost, under the make button
    // The ingredient slots A to D and their name, icon and amount.
    eng::Ref<eng::Object> CaiA, CaiB, CaiC, CaiD;
    eng::Ref<eng::Text> Aname, Bname, Cname, Dname;
    eng::Ref<eng::Image> Aicon, Bicon, Cicon, Dicon;
    eng::Ref<eng::Text> Anum, Bnum, Cnum, Dnum;
    eng::Ref<eng::Text> Num;  // the product's count held

    void Init();
    void FindUI();
    void EventBind();

    // Slot k (0 = A .. 3 = D) and its widgets.
    struct Slot {
        eng::Object* cai;
        eng::Text* name;
        eng::Image* icon;
        eng::Text* num;
    };
    Slot SlotAt(int k) const;
};
