#pragma once
// A buildable design: its Product id, state and level.

#include "platform/json/Fields.h"

struct AcctonBook {
    int Id = 0;
    int state = 0;
    int lv = 0;

    ENG_FIELDS(Id, state, lv)
};
