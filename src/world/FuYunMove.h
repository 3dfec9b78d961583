#pragma once
// A crate floating in the harbour: it drifts 10 units either way along x and never turns.

#include "world/ShuttleMover.h"

class FuYunMove : public ShuttleMover {
    ENG_SCRIPT(FuYunMove, ShuttleMover)
public:
    FuYunMove() : ShuttleMover(0, false) {}
};
