#pragma once
// A falling rock's own behaviour: it drops `FallSpeed` units a second until it has fallen
// `Drop` units, and removes itself `Life` seconds after it appeared, so rocks never pile up.
// It hurts nobody.

#include "platform/scene/Script.h"

class RockFall : public eng::Script {
    ENG_SCRIPT(RockFall, eng::Script)
public:
    float FallSpeed = 6;
    float Drop = 12;
    float Life = 4;

    void Start() override;
    void FixedUpdate() override;
    void Remove();

    ENG_FIELDS(FallSpeed, Drop, Life)
    ENG_METHODS(Remove)

private:
    float fallen_ = 0;
};
