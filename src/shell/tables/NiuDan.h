#pragma once
// One row of the "Json/NiuDan" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct NiuDan {
    int Id = 0;
    int AId = 0;
    int BId = 0;
    int CId = 0;
    int DId = 0;
    int EId = 0;

    ENG_FIELDS(Id, AId, BId, CId, DId, EId)
};
