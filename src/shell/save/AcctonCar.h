#pragma once
// A vehicle the slot owns: its Car id and owned state.

#include "platform/json/Fields.h"

struct AcctonCar {
    int Id = 0;
    int State = 0;

    ENG_FIELDS(Id, State)
};
