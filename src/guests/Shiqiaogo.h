#pragma once
// The guests who come over the bridge: one guest every 10 s, from 3 s after the scene opens, for as
// long as it lasts.

#include "platform/scene/Script.h"

class Shiqiaogo : public eng::Script {
    ENG_SCRIPT(Shiqiaogo, eng::Script)
public:
    void Start() override;
    void Shiqiao();

    ENG_METHODS(Shiqiao)
};
