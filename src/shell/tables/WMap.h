#pragma once
// One row of the "Json/WMap" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct WMap {
    int Id = 0;
    std::string MapName;
    int NameTX = 0;
    int RexTX = 0;
    int RoomId = 0;
    int MinId = 0;
    int MaxId = 0;

    ENG_FIELDS(Id, MapName, NameTX, RexTX, RoomId, MinId, MaxId)
};
