#pragma once
// One row of the "Json/Icon" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Icon {
    int Id = 0;
    std::string Picture;
    int Name = 0;

    ENG_FIELDS(Id, Picture, Name)
};
