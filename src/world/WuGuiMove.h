#pragma once
// The turtle of the harbour: it swims 10 units either way along z, facing the far end on its
// way out and backing home.

#include "world/ShuttleMover.h"

class WuGuiMove : public ShuttleMover {
    ENG_SCRIPT(WuGuiMove, ShuttleMover)
public:
    WuGuiMove() : ShuttleMover(2, true) {}
};
