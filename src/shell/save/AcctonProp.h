#pragma once
// A pack or storage-box entry: item id, count and (for stacks) the 1-based slot number.

#include "platform/json/Fields.h"

struct AcctonProp {
    int Id = 0;
    int Quantity = 0;
    int Num = 0;

    ENG_FIELDS(Id, Quantity, Num)
};
