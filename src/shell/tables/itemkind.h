#pragma once
// One row of the "Json/ItemKind" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct itemkind {
    int Id = 0;
    int Name = 0;
    int IconId = 0;

    ENG_FIELDS(Id, Name, IconId)
};
