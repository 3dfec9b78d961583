#pragma once
// One row of the "Json/MapPron" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct MapPron {
    int GetIntID = 0;
    int Id = 0;
    int MapId = 0;
    int NpcId = 0;
    int Num = 0;
    float PositionX = 0;
    float PositionY = 0;
    float PositionZ = 0;
    float RotationX = 0;
    float RotationY = 0;
    float RotationZ = 0;
    float RotationW = 0;

    ENG_FIELDS(GetIntID, Id, MapId, NpcId, Num, PositionX, PositionY, PositionZ, RotationX,
               RotationY, RotationZ, RotationW)
};
