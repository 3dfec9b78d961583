#pragma once
// Switches its object off when a clip event calls Off (a signal flag lowered), unless the object
// is the one named "Zy", which stays.

#include "platform/scene/Script.h"

class Szoff : public eng::Script {
    ENG_SCRIPT(Szoff, eng::Script)
public:
    void Off();

    ENG_METHODS(Off)
};
