#pragma once
// One row of the "Json/Guide" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Guide {
    int Id = 0;
    int Type = 0;
    int TiTX = 0;
    int TaTX = 0;
    int TipsTX = 0;
    int ObjId = 0;
    int Par = 0;
    int PropID = 0;

    ENG_FIELDS(Id, Type, TiTX, TaTX, TipsTX, ObjId, Par, PropID)
};
