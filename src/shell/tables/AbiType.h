#pragma once
// One row of the "Json/AbiType" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct AbiType {
    int Id = 0;
    int NameTX = 0;

    ENG_FIELDS(Id, NameTX)
};
