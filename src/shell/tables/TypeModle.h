#pragma once
// A row of a list the holder declares but no table fills; it stays empty.

#include <string>

#include "platform/json/Fields.h"

struct TypeModle {
    int Id = 0;
    std::string Name;
    int Type = 0;
    int Icon = 0;

    ENG_FIELDS(Id, Name, Type, Icon)
};
