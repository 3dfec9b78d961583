#pragma once
// A pet the slot owns: its Pet id and owned state.

#include "platform/json/Fields.h"

struct AcctonPet {
    int Id = 0;
    int State = 0;

    ENG_FIELDS(Id, State)
};
