/*
 * Looks up the panel's widgets by path and ties the back and tab buttons to the controller's
 * methods. Init takes the manager first, then the widgets, then binds, because each binding needs
 * both.
 */
#include "items/MakePanel/MakePanelView.h"

#include "items/MakePanel/MakePanelCtrl.h"
#include "items/MakePanel/MakePanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"

ENG_REGISTER(MakePanelView)

void MakePanelView::Init() {
    MakePanelmanager = GetComponent<MakePanelManager>();
    FindUI();
    EventBind();
}

void MakePanelView::FindUI() {
    // The paths start at the panel object and must match the names of the objects below it.
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Content = panel.Find("Bg/Make/Viewport/Content");
    Pr = panel.FindComponent<eng::Button>("Bg/PR");
    Jg = panel.FindComponent<eng::Button>("Bg/JG");
    Sc = panel.FindComponent<eng::Button>("Bg/SC");
    Dz = panel.FindComponent<eng::Button>("Bg/DZ");
}

void MakePanelView::EventBind() {
    using M = MakePanelManager;
    using C = MakePanelCtrl;
    // A binding gets the manager and the member that holds the controller, not the controller
    // itself.
    BindButton(BackBtn.get(), MakePanelmanager, &M::MakePanelctrl, &C::Back);
    BindButton(Pr.get(), MakePanelmanager, &M::MakePanelctrl, &C::ShowRr);
    BindButton(Jg.get(), MakePanelmanager, &M::MakePanelctrl, &C::ShowJg);
    BindButton(Sc.get(), MakePanelmanager, &M::MakePanelctrl, &C::ShowSc);
    BindButton(Dz.get(), MakePanelmanager, &M::MakePanelctrl, &C::ShowDz);
}
