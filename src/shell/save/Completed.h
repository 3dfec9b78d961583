#pragma once
// A rebuild point, paired by position with its MapReB row: the world object shown there and its
// rebuild state.

#include "platform/json/Fields.h"

struct Completed {
    int Id = 0;
    int Npcid = 0;
    int State = 0;

    ENG_FIELDS(Id, Npcid, State)
};
