#pragma once
// A button that tells a hold from a tap: held longer than `pressDurationTime` it is a press (the
// player figure draws its bow once, then `onPress` is raised each fixed step, or only once with
// `responseOnceByPress`); releasing a press shoots (the figure's Archery, with the hold past the
// press duration handed to the HUD's longPress as the draw). Taps gather for
// `doubleClickIntervalTime` after the first one and then raise `onClick` for one and
// `onDoubleClick` for more. The three events bind in the template like a button's click.

#include "platform/scene/Script.h"
#include "platform/ui/MethodBinding.h"

class ButtonExtension : public eng::Script {
    ENG_SCRIPT(ButtonExtension, eng::Script)
public:
    static constexpr const char* kDraw = "PlayerArchery";  // the figure's methods, by name
    static constexpr const char* kShoot = "Archery";
    static constexpr int kBowWeapons = 2;   // Archive::WeaponType that learns the bow at a release
    static constexpr int kShootAtMost = 1;  // the HUD's Opt up to which a release counts

    float pressDurationTime = 1;
    bool responseOnceByPress = false;
    float doubleClickIntervalTime = 0.4f;
    eng::MethodBinding onDoubleClick;
    eng::MethodBinding onPress;
    eng::MethodBinding onClick;
    bool isDown = false;
    bool isPress = false;
    float downTime = 0;
    float clickIntervalTime = 0;
    int clickTimes = 0;
    bool isSheJian = false;  // a bow draw runs

    void FixedUpdate() override;
    void OnPointerDown(const eng::PointerEvent&) override;
    void OnPointerUp(const eng::PointerEvent&) override;
    void OnPointerClick(const eng::PointerEvent&) override;
    void OnPointerExit(const eng::PointerEvent&) override;

    ENG_FIELDS(pressDurationTime, responseOnceByPress, doubleClickIntervalTime, onDoubleClick,
               onPress, onClick, isDown, isPress, downTime, clickIntervalTime, clickTimes,
               isSheJian)

private:
    void Hold(float step);
    void CountClicks(float step);
    // The end of a press: the bow shoots with the hold past the press duration as its draw.
    void Release();
};
