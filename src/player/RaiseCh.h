#pragma once
// A chicken pen: it puts its chicken "Ji" (template "Obj/Npc/Raise_ji") in its DW.

#include "player/PenSpawner.h"

class RaiseCh : public PenSpawner {
    ENG_SCRIPT(RaiseCh, PenSpawner)
public:
    RaiseCh() : PenSpawner("Raise_ji", "Ji", false) {}
};
