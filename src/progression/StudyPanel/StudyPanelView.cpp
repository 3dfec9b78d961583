/*
 * Looks up the panel's widgets by path and wires three buttons to the controller. Init takes the
 * manager first, then calls FindUI and EventBind, because the bindings need both the found buttons
 * and the manager that leads to the controller.
 */
#include "progression/StudyPanel/StudyPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/StudyPanel/StudyPanelCtrl.h"
#include "progression/StudyPanel/StudyPanelManager.h"
#include "shell/BindButton.h"

ENG_REGISTER(StudyPanelView)

void StudyPanelView::Init() {
    StudyPanelmanager = GetComponent<StudyPanelManager>();
    FindUI();
    EventBind();
}

void StudyPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
    Name = panel.FindComponent<eng::Text>("Bg/Name");
    Icon = panel.FindComponent<eng::Image>("Bg/Icon");
    // lvMax and Strong are kept as whole objects because the controller switches them on and off
    // as two alternative views.
    lvMax = panel.Find("Bg/lvMax");
    MaxSA = panel.FindComponent<eng::Text>("Bg/lvMax/Ta");
    MaxSB = panel.FindComponent<eng::Text>("Bg/lvMax/Tb");
    Strong = panel.Find("Bg/Strong");
    StudyBtn = panel.FindComponent<eng::Button>("Bg/Strong/StudyBtn");
    Gold = panel.FindComponent<eng::Text>("Bg/Strong/StudyBtn/Text");
    ADBtn = panel.FindComponent<eng::Button>("Bg/Strong/AdBtn");
    NowA = panel.FindComponent<eng::Text>("Bg/Strong/P");
    NexA = panel.FindComponent<eng::Text>("Bg/Strong/T");
    Show = panel.FindComponent<eng::Text>("Bg/Strong/Text");
    NumberVealue = panel.FindComponent<eng::Text>("Bg/Strong/Present/NumberVealue");
    Vealue = panel.FindComponent<eng::Text>("Bg/Strong/NextLevel/Value");
    OStarContent = panel.Find("Bg/Strong/Present/OStar/Viewport/Content");
    PStarContent = panel.Find("Bg/Strong/NextLevel/PStar/Viewport/Content");
}

void StudyPanelView::EventBind() {
    using M = StudyPanelManager;
    using C = StudyPanelCtrl;
    // The manager and a pointer to its controller member are handed over, not the controller
    // itself.
    BindButton(BackBtn.get(), StudyPanelmanager, &M::StudyPanelctrl, &C::Back);
    BindButton(StudyBtn.get(), StudyPanelmanager, &M::StudyPanelctrl, &C::Study);
    // AdStu offers the video; ADStu, which differs only in letter case, grants the level at once
    // and must not be bound here.
    BindButton(ADBtn.get(), StudyPanelmanager, &M::StudyPanelctrl, &C::AdStu);
}
