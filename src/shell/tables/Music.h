#pragma once
// One row of the "Json/Music" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Music {
    int Id = 0;
    int Type = 0;
    std::string Name;

    ENG_FIELDS(Id, Type, Name)
};
