#include "world/GcMove.h"

#include <stdexcept>
#include <vector>

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Registry.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"

ENG_REGISTER(GcMove)

namespace {

::Archive& Record() {
    if (!UiManager::_Instance) throw std::logic_error("camera rig: no hub in the scene");
    return UiManager::_Instance->PlayerRecord();
}

RigTouchPhase PhaseOf(eng::TouchPhase phase) {
    switch (phase) {
        case eng::TouchPhase::Began:
            return RigTouchPhase::Began;
        case eng::TouchPhase::Moved:
            return RigTouchPhase::Moved;
        case eng::TouchPhase::Stationary:
            return RigTouchPhase::Stationary;
        case eng::TouchPhase::Ended:
            return RigTouchPhase::Ended;
        case eng::TouchPhase::Canceled:
            return RigTouchPhase::Canceled;
    }
    return RigTouchPhase::Canceled;
}

// Every finger on the screen this frame, over the UI or not: panels over the HUD do not block
// the swipe.
std::vector<RigTouch> RigTouchesNow() {
    std::vector<RigTouch> now;
    for (const eng::Touch& touch : eng::Input::touches())
        now.push_back({PhaseOf(touch.phase), touch.position});
    return now;
}

}  // namespace

void GcMove::Start() {
    if (UiManager::_Instance) UiManager::_Instance->MGC = gameObject();
}

void GcMove::Update() {
    T -= eng::Time::deltaTime();
    if (T > 0) return;
    T = kSaveEvery;  // what ran over is dropped
    StorageLocation();
}

void GcMove::LateUpdate() {
    JudgeSwipe(RigTouchesNow());
}

void GcMove::StorageLocation() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) {
        hud->BtnTip();
        hud->MxTips();
    }
    Record().ByTime = eng::Engine::Current().clock().NowLocal();
    Tools::SaveAccountInPlay();
}

void GcMove::MaxMove(int t) {
    Xmin = 62;
    Xmax = 181;
    const bool wide = t == 0 || t == 4;
    Zmin = wide ? 55 : 65;
    Zmax = wide ? 126 : 116;
}

// While the player figure stands, a finger on its stick would swipe the rooms: none switch.
void GcMove::JudgeSwipe(std::span<const RigTouch> touches) {
    if (UiManager::_Instance && UiManager::_Instance->player) return;
    if (touches.size() != 1) return;
    const RigTouch& touch = touches.front();
    switch (touch.phase) {
        case RigTouchPhase::Began:
            Hua = true;
            m_screenpos1 = touch.position;
            break;
        case RigTouchPhase::Moved:
            OnMoved(touch.position);
            break;
        case RigTouchPhase::Stationary:
            m_screenpos1 = touch.position;
            break;
        case RigTouchPhase::Ended:
            Hua = true;
            m_screenpos1 = {0, 0};
            break;
        case RigTouchPhase::Canceled:
            break;
    }
}

// Only the first movement of a touch is judged: a slow drag switches nothing.
void GcMove::OnMoved(const glm::vec2& position) {
    if (!Hua) return;
    Hua = false;
    const float dx = position.x - m_screenpos1.x;
    if (Record().NBuId < kSwipeFromStep) return;
    // In build mode a drag moves the selected building, with the box open it moves a stack: not
    // the view.
    if (UiManager::_Instance->isBuild || UiManager::_Instance->BoxOpen) return;
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    if (!hud) return;
    if (dx > kSwipePixels)
        hud->Lmap();
    else if (dx < -kSwipePixels)
        hud->Rmap();
}
