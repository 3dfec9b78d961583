#pragma once
// One row of the "Json/Weapon" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Weapon {
    int Id = 0;
    int Type = 0;
    int NameTX = 0;
    int IconId = 0;
    std::string ZModel;
    std::string FModel;
    int TipsTX = 0;
    int ShowTX = 0;
    int MaxDp = 0;
    int PropId = 0;
    int PropNum = 0;
    int Hurt = 0;
    float MinRange = 0;
    float MaxRange = 0;
    int State = 0;

    ENG_FIELDS(Id, Type, NameTX, IconId, ZModel, FModel, TipsTX, ShowTX, MaxDp, PropId, PropNum,
               Hurt, MinRange, MaxRange, State)
};
