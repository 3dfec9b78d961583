#pragma once
// One row of the "Json/Back" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Back {
    int Id = 0;
    int Type = 0;
    int NameTX = 0;
    int IconId = 0;
    std::string Model;
    int TipsTX = 0;
    int ShowTX = 0;
    int State = 0;

    ENG_FIELDS(Id, Type, NameTX, IconId, Model, TipsTX, ShowTX, State)
};
