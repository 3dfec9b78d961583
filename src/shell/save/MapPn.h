#pragma once
// A MapPron entry and its count.

#include "platform/json/Fields.h"

struct MapPn {
    int Id = 0;
    int Num = 0;

    ENG_FIELDS(Id, Num)
};
