#pragma once
// A cow pen: it puts its cow "Nu" (template "Obj/Npc/Raise_nu", turned as DW is) in its DW.

#include "player/PenSpawner.h"

class RaiseNu : public PenSpawner {
    ENG_SCRIPT(RaiseNu, PenSpawner)
public:
    RaiseNu() : PenSpawner("Raise_nu", "Nu", true) {}
};
