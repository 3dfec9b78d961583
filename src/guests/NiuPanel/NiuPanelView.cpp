/*
 * Looks up the panel's widgets by path and connects its three buttons to the controller. The
 * controller reaches the widgets through the manager, and the buttons reach the controller the
 * same way, so neither side holds the other directly.
 */
#include "guests/NiuPanel/NiuPanelView.h"

#include "guests/NiuPanel/NiuPanelCtrl.h"
#include "guests/NiuPanel/NiuPanelManager.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"

ENG_REGISTER(NiuPanelView)

void NiuPanelView::Init() {
    NiuPanelmanager = GetComponent<NiuPanelManager>();
    // Must come before EventBind, which binds the button references found here.
    FindUI();
    EventBind();
}

void NiuPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    // The paths are relative to the panel object, so renaming or moving a node in the panel means
    // changing its path here.
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    NiuD = panel.FindComponent<eng::Button>("Bg/NiuDan");
    ADan = panel.FindComponent<eng::Button>("Bg/ADan");
    Prop = panel.FindComponent<eng::Image>("Bg/Image/Image");
    Name = panel.FindComponent<eng::Text>("Bg/Image/Text");
    PropA = panel.FindComponent<eng::Image>("Bg/ImageA/Image");
    PropB = panel.FindComponent<eng::Image>("Bg/ImageB/Image");
    PropC = panel.FindComponent<eng::Image>("Bg/ImageC/Image");
    PropD = panel.FindComponent<eng::Image>("Bg/ImageD/Image");
    PropE = panel.FindComponent<eng::Image>("Bg/ImageE/Image");
    PropN = panel.FindComponent<eng::Text>("Bg/NiuDan/Text");
}

void NiuPanelView::EventBind() {
    using M = NiuPanelManager;
    using C = NiuPanelCtrl;
    // Bound through the manager's controller member, not to a controller pointer.
    BindButton(BackBtn.get(), NiuPanelmanager, &M::NiuPanelctrl, &C::Back);
    BindButton(NiuD.get(), NiuPanelmanager, &M::NiuPanelctrl, &C::NiuD);
    BindButton(ADan.get(), NiuPanelmanager, &M::NiuPanelctrl, &C::ADan);
}

// The controller pairs these with its items by index, so the order must match its Propa to Prope.
std::array<eng::Image*, 5> NiuPanelView::GradeImages() const {
    return {PropA.get(), PropB.get(), PropC.get(), PropD.get(), PropE.get()};
}
