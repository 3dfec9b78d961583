#pragma once
// One row of the "Json/Structure" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Structure {
    int Id = 0;
    int Type = 0;
    int SubjectId = 0;
    int LWeaponId = 0;
    int RWeaponId = 0;
    int OrnamentId = 0;
    int Car = 0;
    int MaterialId = 0;

    ENG_FIELDS(Id, Type, SubjectId, LWeaponId, RWeaponId, OrnamentId, Car, MaterialId)
};
