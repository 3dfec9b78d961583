#pragma once
// One row of the "Json/MapProp" table; members are the JSON member names.

#include <cstdint>

#include "platform/json/Fields.h"

struct MapProp {
    int GetIntID = 0;
    int Id = 0;
    int RebId = 0;
    int Type = 0;
    int bookId = 0;
    int Go = 0;
    int64_t Bo = 0;
    int MapId = 0;
    int NpcId = 0;
    int Name = 0;
    int RoomPn = 0;
    int RoomID = 0;

    ENG_FIELDS(GetIntID, Id, RebId, Type, bookId, Go, Bo, MapId, NpcId, Name, RoomPn, RoomID)
};
