#pragma once
// A tree entry of the slot.

#include "platform/json/Fields.h"

struct AcctonTree {
    int Id = 0;
    int state = 0;

    ENG_FIELDS(Id, state)
};
