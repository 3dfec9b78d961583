/*
 * Looks up the recipe panel's widgets and connects its two buttons to the controller. Init keeps
 * the manager component, FindUI then fills the widget references by path, and EventBind comes last
 * because it passes on button references that FindUI has just set. SlotAt gives the four
 * ingredient slots by number, so a caller can loop over them instead of naming each field.
 */
#include "items/FarmPanel/FarmPanelView.h"

#include <string>

#include "items/FarmPanel/FarmPanelCtrl.h"
#include "items/FarmPanel/FarmPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"

ENG_REGISTER(FarmPanelView)

void FarmPanelView::Init() {
    FarmPanelmanager = GetComponent<FarmPanelManager>();
    FindUI();
    EventBind();
}

void FarmPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Title = panel.FindComponent<eng::Text>("Bg/Image/Title");
    MakeBtn = panel.FindComponent<eng::Button>("Bg/MakeBtn");
    Artifact = panel.FindComponent<eng::Image>("Bg/Artifact");
    Ep = panel.FindComponent<eng::Text>("Bg/MakeBtn/Ep");
    Num = panel.FindComponent<eng::Text>("Bg/Num");
    // The fields are references, so an assignment through slots[k] writes the view's own member;
    // plain copies would leave CaiA and the rest unset.
    struct Fields {
        eng::Ref<eng::Object>& cai;
        eng::Ref<eng::Text>& name;
        eng::Ref<eng::Image>& icon;
        eng::Ref<eng::Text>& num;
    };
    Fields slots[] = {{CaiA, Aname, Aicon, Anum},
                      {CaiB, Bname, Bicon, Bnum},
                      {CaiC, Cname, Cicon, Cnum},
                      {CaiD, Dname, Dicon, Dnum}};
    const char letters[] = "ABCD";
    for (int k = 0; k < 4; ++k) {
        // For k = 2 the path is "Bg/CaiC", and the slot's icon is then looked up at
        // "Bg/CaiC/Icon".
        const std::string path = std::string("Bg/Cai") + letters[k];
        slots[k].cai = panel.Find(path);
        slots[k].name = panel.FindComponent<eng::Text>(path + "/Name");
        slots[k].icon = panel.FindComponent<eng::Image>(path + "/Icon");
        slots[k].num = panel.FindComponent<eng::Text>(path + "/Num");
    }
}

FarmPanelView::Slot FarmPanelView::SlotAt(int k) const {
    switch (k) {
        case 0:
            return {CaiA.get(), Aname.get(), Aicon.get(), Anum.get()};
        case 1:
            return {CaiB.get(), Bname.get(), Bicon.get(), Bnum.get()};
        case 2:
            return {CaiC.get(), Cname.get(), Cicon.get(), Cnum.get()};
        // Slot 3, and also a k outside 0 to 3, gives slot D.
        default:
            return {CaiD.get(), Dname.get(), Dicon.get(), Dnum.get()};
    }
}

void FarmPanelView::EventBind() {
    using M = FarmPanelManager;
    using C = FarmPanelCtrl;
    BindButton(BackBtn.get(), FarmPanelmanager, &M::FarmPanelctrl, &C::Back);
    BindButton(MakeBtn.get(), FarmPanelmanager, &M::FarmPanelctrl, &C::Make);
}
