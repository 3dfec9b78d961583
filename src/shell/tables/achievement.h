#pragma once
// A row of a list the holder declares but no table fills; it stays empty.

#include <string>

#include "platform/json/Fields.h"

struct achievement {
    int id = 0;
    std::string type;
    int needValue = 0;
    int maxValue = 0;
    int giftType = 0;
    int giftValue = 0;
    std::string desc;

    ENG_FIELDS(id, type, needValue, maxValue, giftType, giftValue, desc)
};
