#pragma once
// One row of the "Json/Talent" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Talent {
    int Id = 0;
    int Type = 0;
    int Icon = 0;
    int NameTX = 0;
    int Lv = 0;

    ENG_FIELDS(Id, Type, Icon, NameTX, Lv)
};
