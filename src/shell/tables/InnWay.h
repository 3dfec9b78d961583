#pragma once
// One row of the "Json/InnWay" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct InnWay {
    int Id = 0;
    float WayX = 0;
    float WayY = 0;
    float WayZ = 0;
    int Type = 0;

    ENG_FIELDS(Id, WayX, WayY, WayZ, Type)
};
