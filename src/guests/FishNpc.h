#pragma once
// An angler who talks through six lines when a figure (tag "Role") walks into its capsule
// trigger: one line every 3 s from 0.5 s after the contact; the trigger is off until the end,
// so the next contact starts the monologue anew.

#include "platform/scene/Script.h"

class FishNpc : public eng::Script {
    ENG_SCRIPT(FishNpc, eng::Script)
public:
    static constexpr int kFirstLine = 768;  // Language positions 768..773
    static constexpr float kFirstDelay = 0.5f, kLineGap = 3.0f;

    void OnTriggerEnter(eng::Collider* other) override;
    void Spa();
    void Spb();
    void Spc();
    void Spd();
    void Spe();
    void Spf();
    void Over();
    void InFish() {}

    ENG_METHODS(Spa, Spb, Spc, Spd, Spe, Spf, Over, InFish)

private:
    // Shows line `line` and schedules `next` after the gap.
    void Say(int line, const char* next);
    void SetTrigger(bool on);
};
