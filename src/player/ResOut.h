#pragma once
// A clip hook on a resource's animated model: "Out" clears the animator's "Bozh".

#include "platform/scene/Script.h"

class ResOut : public eng::Script {
    ENG_SCRIPT(ResOut, eng::Script)
public:
    void Out();

    ENG_METHODS(Out)
};
