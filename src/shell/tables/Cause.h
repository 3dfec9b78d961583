#pragma once
// One row of the "Json/Cause" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Cause {
    int Id = 0;
    int Type = 0;
    int Ration = 0;
    std::string Name;

    ENG_FIELDS(Id, Type, Ration, Name)
};
