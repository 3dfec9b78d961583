#pragma once
// A placed building, storage box or producer. Saved buildings are found again by exact equality
// of x, y, z with the world position of their scene object, so the position is kept as placed.

#include <vector>

#include "platform/json/Fields.h"
#include "shell/save/AcctonProp.h"

struct Architecture {
    int ID = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    float Rotx = 0;
    float Roty = 0;
    float Rotz = 0;
    int Grid = 0;
    int Farm = 0;
    int isManufacture = 0;
    double UpTime = 0;
    int MakingTime = 0;
    int MakingObj = 0;
    int MakingNumberObj = 0;
    std::vector<AcctonProp> prop;  // a storage box's stacks

    ENG_FIELDS(ID, x, y, z, Rotx, Roty, Rotz, Grid, Farm, isManufacture, UpTime, MakingTime,
               MakingObj, MakingNumberObj, prop)
};
