#pragma once
// On an object of the opening animation in "Initiate": its clip calls "send" at its end.

#include "platform/scene/Script.h"

class Animation : public eng::Script {
    ENG_SCRIPT(Animation, eng::Script)
public:
    // Opens the enter screen and hides the opening animation.
    void send();

    ENG_METHODS(send)
};
