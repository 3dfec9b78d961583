#pragma once
// Sends an eagle across the map 5 s after it first becomes active and every 60 s after that,
// alternately a small passing one and a larger one that swoops on the player figure. Nothing
// spawns while attacks are off, nor a swooping eagle while there is no figure: the alternation
// waits for the next call.

#include "platform/scene/Script.h"

class FeiYing : public eng::Script {
    ENG_SCRIPT(FeiYing, eng::Script)
public:
    static constexpr float kFirst = 5;
    static constexpr float kEvery = 60;
    static constexpr float kPassingScale = 0.5f;
    static constexpr float kSwoopingScale = 0.8f;

    bool ke = false;  // the next eagle is a passing one

    void Start() override;
    // Spawns one eagle.
    void Fei();

    ENG_FIELDS(ke)
    ENG_METHODS(Fei)
};
