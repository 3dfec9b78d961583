#pragma once
// One row of the "Json/Relation" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Relation {
    std::string Name;
    int Id = 0;
    bool Nation = false;
    int Type = 0;
    int CMin = 0;
    int CMax = 0;

    ENG_FIELDS(Name, Id, Nation, Type, CMin, CMax)
};
