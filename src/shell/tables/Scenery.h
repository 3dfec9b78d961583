#pragma once
// One row of the "Json/Scenery" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Scenery {
    int ObjectId = 0;
    std::string SceneryId;
    int Max = 0;
    int Min = 0;

    ENG_FIELDS(ObjectId, SceneryId, Max, Min)
};
