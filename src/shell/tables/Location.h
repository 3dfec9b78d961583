#pragma once
// A row of a list the holder declares but no table fills; it stays empty.

#include <string>

#include "platform/json/Fields.h"

struct Location {
    int id = 0;
    std::string Name;
    int LocationX = 0;
    int LocationY = 0;
    int LocationZ = 0;
    std::string RespurcesName;
    std::string Des;

    ENG_FIELDS(id, Name, LocationX, LocationY, LocationZ, RespurcesName, Des)
};
