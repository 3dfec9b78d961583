#pragma once
// One row of the "Json/Object" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Config {
    int id = 0;
    std::string Model_Name;
    int Type = 0;
    float AreaX = 0;
    float AreaY = 0;
    int ColliderId = 0;
    int StructureId = 0;
    int AttributeId = 0;
    int ButtonId = 0;
    int Category = 0;
    int ActionId = 0;
    bool Response = false;
    int MakeGroup = 0;
    int Grid = 0;

    ENG_FIELDS(id, Model_Name, Type, AreaX, AreaY, ColliderId, StructureId, AttributeId, ButtonId,
               Category, ActionId, Response, MakeGroup, Grid)
};
