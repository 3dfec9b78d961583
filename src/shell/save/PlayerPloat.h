#pragma once
// A cutscene already played, by Plot id.

#include "platform/json/Fields.h"

struct PlayerPloat {
    int ID = 0;

    ENG_FIELDS(ID)
};
