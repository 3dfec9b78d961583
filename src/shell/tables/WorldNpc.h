#pragma once
// One row of the "Json/WorldNpc" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct WorldNpc {
    int Id = 0;
    int Type = 0;
    int Category = 0;
    int StructureId = 0;

    ENG_FIELDS(Id, Type, Category, StructureId)
};
