#pragma once
// A rebuild entry of the slot.

#include "platform/json/Fields.h"

struct PlayerReBuil {
    int ID = 0;
    int Category = 0;

    ENG_FIELDS(ID, Category)
};
