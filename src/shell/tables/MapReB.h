#pragma once
// One row of the "Json/MapReB" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct MapReB {
    int Id = 0;
    int MapId = 0;
    int NpcId = 0;
    float PositionX = 0;
    float PositionY = 0;
    float PositionZ = 0;
    float RotationX = 0;
    float RotationY = 0;
    float RotationZ = 0;
    int State = 0;
    std::string ShopA;
    int ConID = 0;
    int bookId = 0;

    ENG_FIELDS(Id, MapId, NpcId, PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ,
               State, ShopA, ConID, bookId)
};
