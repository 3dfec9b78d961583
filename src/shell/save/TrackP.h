#pragma once
// A recipe: its MakeGroup id and its state.

#include "platform/json/Fields.h"

struct TrackP {
    int Id = 0;
    int Num = 0;

    ENG_FIELDS(Id, Num)
};
