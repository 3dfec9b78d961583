#pragma once
// One row of the "Json/Language" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Language {
    int Id = 0;
    std::string StrShow;

    ENG_FIELDS(Id, StrShow)
};
