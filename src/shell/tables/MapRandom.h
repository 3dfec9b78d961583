#pragma once
// One row of the "Json/MapRandom" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct MapRandom {
    int MapId = 0;
    int RandomType = 0;
    int NpcId = 0;
    int NpcNum = 0;
    float OriginX = 0;
    float OriginY = 0;
    float OriginZ = 0;
    float LandX = 0;
    float LandY = 0;
    float LandZ = 0;

    ENG_FIELDS(MapId, RandomType, NpcId, NpcNum, OriginX, OriginY, OriginZ, LandX, LandY, LandZ)
};
