/*
 * Sorts raw pointer events into taps and presses. The down and click handlers only record state,
 * while FixedUpdate advances the timers and raises the events through Hold and CountClicks.
 * isPress links the two sides: Hold sets it, and the up and exit handlers read it to decide
 * whether to run Release.
 */
#include "player/ButtonExtension.h"

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/PlayerMoveAi.h"
#include "shell/UiManager.h"

ENG_REGISTER(ButtonExtension)

namespace {

eng::Object* Figure() {
    UiManager* hub = UiManager::_Instance.get();
    return hub ? hub->player.get() : nullptr;
}

void TellFigure(const char* method) {
    if (eng::Object* figure = Figure()) figure->SendMessage(method);
}

}  // namespace

void ButtonExtension::FixedUpdate() {
    const float step = eng::Time::fixedDeltaTime();
    if (isDown) {
        // Leaves the whole step, so taps counted earlier wait until the hold is over.
        if (responseOnceByPress && isPress) return;
        Hold(step);
    }
    CountClicks(step);
}

void ButtonExtension::Hold(float step) {
    downTime += step;
    if (downTime <= pressDurationTime) return;
    if (!isPress) {
        isSheJian = true;
        TellFigure(kDraw);
    }
    isPress = true;
    onPress.Call(*gameObject());
}

void ButtonExtension::CountClicks(float step) {
    if (clickTimes < 1) return;
    // Runs from the first tap and is not restarted by later ones: at the default 0.4, taps at 0
    // and 0.3 seconds raise one onDoubleClick.
    clickIntervalTime += step;
    if (clickIntervalTime < doubleClickIntervalTime) return;
    const int clicks = clickTimes;
    clickTimes = 0;
    clickIntervalTime = 0;
    (clicks == 1 ? onClick : onDoubleClick).Call(*gameObject());
}

void ButtonExtension::OnPointerDown(const eng::PointerEvent&) {
    isDown = true;
    downTime = 0;
}

void ButtonExtension::OnPointerUp(const eng::PointerEvent&) {
    isDown = false;
    // Release leaves isPress set, so that a click following it clears the flag instead of counting
    // a tap.
    if (isPress) Release();
}

void ButtonExtension::OnPointerClick(const eng::PointerEvent&) {
    if (isPress)
        isPress = false;  // the end of a press is no tap
    else
        ++clickTimes;
}

void ButtonExtension::OnPointerExit(const eng::PointerEvent&) {
    // Release clears isSheJian, so leaving the button after a release does not shoot a second
    // time.
    if (isSheJian && isPress) Release();
    isDown = false;
    isPress = false;
}

void ButtonExtension::Release() {
    isSheJian = false;
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    // A hold of 1.6 seconds with a press duration of 1 hands over 0.6.
    if (hud) hud->longPress = downTime - pressDurationTime;
    TellFigure(kShoot);
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata || hub->playerdata->AcctonArchive.empty()) return;
    const bool shotCounts = hud && hud->Opt <= kShootAtMost;
    if (hub->PlayerRecord().WeaponType == kBowWeapons && shotCounts)
        if (eng::Object* figure = Figure())
            if (auto* move = figure->GetComponent<PlayerMoveAi>()) move->isYuan = true;
}
