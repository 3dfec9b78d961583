/*
 * Runs the bar of the current work. ReadCountDown stores the work's row and target and arms
 * isDownTime; LateUpdate then checks the target each frame and lets CountDownTime advance the
 * slider. Either of them can end the work through Back, which stops the figure's clip and hides
 * the panel.
 */
#include "player/ReadPanel/ReadPanelCtrl.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Slider.h"
#include "player/ReadPanel/ReadPanelManager.h"
#include "player/ReadPanel/ReadPanelView.h"
#include "player/WorkTarget.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(ReadPanelCtrl)

namespace {

eng::Animator* FigureBodyAnimator() {
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* figure = hub ? hub->player.get() : nullptr;
    eng::Object* body = figure ? figure->Find("Body") : nullptr;
    return body ? body->GetComponent<eng::Animator>() : nullptr;
}

// The work ends with its target: gone, used up, or (a resource) asking to stop.
bool TargetEnds(eng::Object* go) {
    if (!go) return true;
    std::optional<WorkTarget> target = WorkTarget::OfWorkTag(*go);
    return !target || target->UsedUp();
}

}  // namespace

void ReadPanelCtrl::Init() {
    ReadPanelmanager = GetComponent<ReadPanelManager>();
}

ReadPanelView* ReadPanelCtrl::View() const {
    return ReadPanelmanager ? ReadPanelmanager->ReadPanelview.get() : nullptr;
}

void ReadPanelCtrl::SetValue(float value) {
    ReadPanelView* view = View();
    if (eng::Slider* slider = view ? view->Slider.get() : nullptr) slider->SetValue(value);
}

void ReadPanelCtrl::ReadCountDown(const ::Toil& T, eng::Object* go) {
    ResetRead();
    // A new work starts an empty bar, whatever the cancelled one had filled.
    time = 0;
    ReadPanelView* view = View();
    if (eng::Slider* slider = view ? view->Slider.get() : nullptr) {
        eng::Object& widget = *slider->gameObject();
        UiManager* hub = UiManager::_Instance.get();
        if (T.CostTime > 0 && hub && hub->player) {
            // The bar is placed only here, at the start; the countdown does not move it after the
            // figure.
            widget.SetPosition(Tools::WorldToScreen(hub->player->position()) +
                               glm::vec3(0, kAbove, 0));
        }
        widget.SetActive(T.CostTime > 0);
    }
    Tm = T;
    ReadGo = go;
    isDownTime = true;
}

void ReadPanelCtrl::LateUpdate() {
    if (!isDownTime) return;
    // Tested before the time advances, and for instant rows too: with CostTime 0 the countdown
    // below does nothing, so this is what ends such a work.
    if (TargetEnds(ReadGo.get())) {
        isDownTime = false;
        Back();
        return;
    }
    CountDownTime(float(Tm.CostTime), ReadGo.get());
}

void ReadPanelCtrl::CountDownTime(float t, eng::Object* go) {
    if (t <= 0) return;
    time += eng::Time::deltaTime();
    SetValue(time / t);
    // With t = 2 and frames of 0.5 s, the fourth frame fills the bar at 2.0 and the fifth, at 2.5,
    // ends the period; the extra 0.5 is dropped.
    if (time <= t) return;
    time = 0;
    std::optional<WorkTarget> target = go ? WorkTarget::OfWorkTag(*go) : std::nullopt;
    // Number is looked at only when a period ends, so a request made midway lets the running
    // period finish.
    if (target && target->resource && target->Number != 0) {
        isDownTime = false;
        Back();
    }
}

void ReadPanelCtrl::Back() {
    // Uses the row kept in Tm, so the bool switched off is that of the last work started.
    if (eng::Animator* body = FigureBodyAnimator(); body && !Tm.Action.empty())
        body->SetBool(Tm.Action, false);
    gameObject()->SetActive(false);
}

void ReadPanelCtrl::ResetRead() {
    SetValue(0);
}
