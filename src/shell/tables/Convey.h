#pragma once
// One row of the "Json/Convey" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Convey {
    int Id = 0;
    int NpcId = 0;
    std::string AreaO;
    int MapId = 0;
    int PosX = 0;
    int PosY = 0;
    int PosZ = 0;
    int Gold = 0;
    int ZdNpc = 0;
    int InId = 0;
    int OutId = 0;

    ENG_FIELDS(Id, NpcId, AreaO, MapId, PosX, PosY, PosZ, Gold, ZdNpc, InId, OutId)
};
