#pragma once
// One row of the "Json/Model" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct model {
    int Id = 0;
    float Scale = 0;
    std::string Model;
    std::string Bone;
    std::string Motion;

    ENG_FIELDS(Id, Scale, Model, Bone, Motion)
};
