#pragma once
// A buff granted by harvesting.

#include "platform/json/Fields.h"

struct PlayerBuff {
    int Id = 0;

    ENG_FIELDS(Id)
};
