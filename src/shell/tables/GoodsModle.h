#pragma once
// A row of a list the holder declares but no table fills; it stays empty.

#include <string>

#include "platform/json/Fields.h"

struct GoodsModle {
    int ObjertId = 0;
    std::string ObjertName;
    int objertPrice = 0;
    int PriceType = 0;
    int objertIcon = 0;

    ENG_FIELDS(ObjertId, ObjertName, objertPrice, PriceType, objertIcon)
};
