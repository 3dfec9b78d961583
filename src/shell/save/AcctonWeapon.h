#pragma once
// A weapon the slot owns: its Weapon id, enhancement level and owned state.

#include "platform/json/Fields.h"

struct AcctonWeapon {
    int Id = 0;
    int Lv = 0;
    int State = 0;

    ENG_FIELDS(Id, Lv, State)
};
