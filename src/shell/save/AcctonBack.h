#pragma once
// A back ornament the slot owns: its Back id, enhancement level and owned state.

#include "platform/json/Fields.h"

struct AcctonBack {
    int Id = 0;
    int Lv = 0;
    int State = 0;

    ENG_FIELDS(Id, Lv, State)
};
