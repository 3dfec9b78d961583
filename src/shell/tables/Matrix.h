#pragma once
// One row of the "Json/Matrix" table; members are the JSON member names.

#include <cstdint>

#include "platform/json/Fields.h"

struct Matrix {
    int Id = 0;
    int Type = 0;
    int NpcId = 0;
    int ReBID = 0;
    int MapId = 0;
    int PosX = 0;
    int PosY = 0;
    int PosZ = 0;
    int Ep = 0;
    int Name = 0;
    int Icon = 0;
    int Show = 0;
    int64_t Bo = 0;
    int Thing = 0;

    ENG_FIELDS(Id, Type, NpcId, ReBID, MapId, PosX, PosY, PosZ, Ep, Name, Icon, Show, Bo, Thing)
};
