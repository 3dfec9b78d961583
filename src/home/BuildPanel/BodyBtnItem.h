#pragma once
// A button of the strip under the selected building: confirm (buy a pending building or save
// a moved one), remove, turn a quarter, or start a unit's countdown. It slides in when made and
// out when the strip closes.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
}
class ObjectControlManager;

class BodyBtnItem : public eng::Script {
    ENG_SCRIPT(BodyBtnItem, eng::Script)
public:
    static constexpr int kAtRest = 0, kSlidingIn = 1, kSlidingOut = 2;
    static constexpr int kConfirm = 1, kRemove = 2, kTurn = 3, kCountdown = 4;
    static constexpr float kInY = 132, kOutY = -131;  // canvas units
    static constexpr float kSlideSpeed = 1000;        // canvas units a second
    static constexpr float kArrived = 2;
    static constexpr int kShortText = 524, kBlockedText = 735;  // Language ids

    eng::Ref<eng::Button> Btn;
    int str = 0;   // the Button row's set
    int Type = 0;  // the Button row's action
    int BodyStr = kAtRest;
    eng::Ref<eng::Button> CountDownBtn;

    void Init();
    void FixedUpdate() override;
    void Onclick();
    // Counts a bought building against its item's and its group's quotas, saves, and refills
    // the menu's info card.
    void IsBuyOK();
    void GuideR();

    ENG_FIELDS(str, Type, BodyStr)
    ENG_METHODS(Onclick, IsBuyOK, GuideR)

private:
    void Slide(float toY, float seconds);
    void SlidOut();
    void Confirm(ObjectControlManager& c);
    void Remove(ObjectControlManager& c);
    void Turn(ObjectControlManager& c);
    void Countdown(ObjectControlManager& c);
};
