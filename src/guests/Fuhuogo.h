#pragma once
// The guests who come from the altar: one guest every 10 s, from 2 s after the scene opens, for as
// long as it lasts.

#include "platform/scene/Script.h"

class Fuhuogo : public eng::Script {
    ENG_SCRIPT(Fuhuogo, eng::Script)
public:
    void Start() override;
    void Jitan();

    ENG_METHODS(Jitan)
};
