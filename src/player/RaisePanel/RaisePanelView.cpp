/*
 * Looks up the feeding panel's widgets by path, connects its two buttons to the controller and
 * writes the fixed captions. The changing texts and icons are left to RaisePanelCtrl, which reads
 * the references stored here.
 */
#include "player/RaisePanel/RaisePanelView.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/RaisePanel/RaisePanelCtrl.h"
#include "player/RaisePanel/RaisePanelManager.h"
#include "shell/BindButton.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(RaisePanelView)

void RaisePanelView::Init() {
    RaisePanelmanager = GetComponent<RaisePanelManager>();
    // Has to run before EventBind, which takes the button pointers as they are at that moment.
    FindUI();
    EventBind();
    // A widget missing from the panel leaves its reference null, so the captions are tested before
    // they are written.
    if (Title) Title->text = Tools::StrHin(kTitleText);
    if (RaiseName) RaiseName->text = Tools::StrHin(kRaiseText);
}

void RaisePanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    Title = panel.FindComponent<eng::Text>("Bg/Title");
    Name = panel.FindComponent<eng::Text>("Bg/Name");
    Time = panel.FindComponent<eng::Text>("Bg/Time");
    Ep = panel.FindComponent<eng::Text>("Bg/Ep");
    OutP = panel.FindComponent<eng::Image>("Bg/OutP/Image");
    OutPNum = panel.FindComponent<eng::Text>("Bg/OutP/Text");
    InP = panel.FindComponent<eng::Image>("Bg/InP/Image");
    InPNum = panel.FindComponent<eng::Text>("Bg/InP/Text");
    Raise = panel.FindComponent<eng::Button>("Bg/RaiesBtn");
    RaiseName = panel.FindComponent<eng::Text>("Bg/RaiesBtn/Text");
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
}

void RaisePanelView::EventBind() {
    using M = RaisePanelManager;
    using C = RaisePanelCtrl;
    // The binding names the controller by the manager's member, not by a pointer of its own.
    BindButton(Raise.get(), RaisePanelmanager, &M::RaisePanelctrl, &C::Raise);
    BindButton(BackBtn.get(), RaisePanelmanager, &M::RaisePanelctrl, &C::Back);
}
