#pragma once
// The gift animal's timer, on the object whose child "Pet" is the animal: the first visit comes
// kFirstVisit seconds after the object starts, each later one kNextVisit seconds after the
// previous visit ended. The countdown stands still while a visit lasts.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class TipPet : public eng::Script {
    ENG_SCRIPT(TipPet, eng::Script)
public:
    static constexpr float kFirstVisit = 120.0f;
    static constexpr float kNextVisit = 180.0f;

    bool IsOK = false;  // the countdown runs
    eng::Ref<eng::Object> Pet;
    float Tim = 0;  // seconds left

    void Start() override;
    void FixedUpdate() override;
    // Shows the animal and starts its visit.
    void Qian();
    // Hides the animal and counts down to the next visit.
    void KOver();

    ENG_FIELDS(IsOK, Tim)
    ENG_METHODS(Qian, KOver)
};
