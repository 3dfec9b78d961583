#pragma once
// A street lamp that follows the sun: while its cycle is in the night (above 216 s and below
// 336 s) the lamp fades up to 4 over 24 s, stays, and fades out by the dawn. Outside the night
// its intensity stays as it is.

#include "platform/scene/Script.h"

namespace eng {
class Light;
}

class LiMove : public eng::Script {
    ENG_SCRIPT(LiMove, eng::Script)
public:
    static constexpr float kBright = 4;

    bool isOperation = false;  // the lamp follows the sun
    ENG_FIELDS(isOperation)

    void FixedUpdate() override;

    // Switches the lamp on; when it is on, switches it off and dark.
    void Open();
    void Off();

    ENG_METHODS(Open, Off)

private:
    void SetIntensity(float value);
};
