#pragma once
// A farm animal in its pen; what it says when the figure stands by it. Its care comes with the
// livestock.

#include "platform/scene/Script.h"

class Raise : public eng::Script {
    ENG_SCRIPT(Raise, eng::Script)
public:
    int speak = 0;  // list position of its line in the Language table

    ENG_FIELDS(speak)
};
