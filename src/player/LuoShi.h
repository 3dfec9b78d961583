#pragma once
// Drops a rock 2 s after it first becomes active and every 5 s after that, while attacks are on.
// What the rock does is its template's.

#include "platform/scene/Script.h"

class LuoShi : public eng::Script {
    ENG_SCRIPT(LuoShi, eng::Script)
public:
    static constexpr float kFirst = 2;
    static constexpr float kEvery = 5;

    void Start() override;
    // Spawns one rock.
    void Luo();

    ENG_METHODS(Luo)
};
