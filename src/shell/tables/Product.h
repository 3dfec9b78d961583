#pragma once
// One row of the "Json/Product" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Product {
    int Id = 0;
    int Type = 0;
    int PropId = 0;
    int Amount = 0;
    int Ratio = 0;
    int RoomId = 0;
    int BuId = 0;
    int Name = 0;
    int Icon = 0;

    ENG_FIELDS(Id, Type, PropId, Amount, Ratio, RoomId, BuId, Name, Icon)
};
