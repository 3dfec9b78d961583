#pragma once
// An outfit the slot owns: its Suit id, enhancement level and owned state.

#include "platform/json/Fields.h"

struct AcctonSuit {
    int Id = 0;
    int Lv = 0;
    int State = 0;

    ENG_FIELDS(Id, Lv, State)
};
