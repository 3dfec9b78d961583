#pragma once
// The follower on a pet: each fixed step it closes a share of the way to the companion model
// while it is more than kNear away, so it runs fast when far behind and slows down as it comes
// up. The run animation is switched on once at the start of a run and off when it stops.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class PetGo : public eng::Script {
    ENG_SCRIPT(PetGo, eng::Script)
public:
    static constexpr float kNear = 1.5f;  // within this the pet stands still
    static constexpr float kPace = 1.5f;  // the share of the distance covered per second

    float speed = 0;  // while following: the distance to the target
    bool isRun = false;
    eng::Ref<eng::Object> player;  // the companion model
    bool IsOk = false;

    // Follows the companion model: the first child of the companion object.
    void Init();
    void FixedUpdate() override;
    // The receiver of the run clip's event of that name.
    void OutBusy() {}

    ENG_FIELDS(speed, isRun, IsOk)
    ENG_METHODS(Init, OutBusy)

private:
    void SetRunSpeed(float value);
};
