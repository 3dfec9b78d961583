#pragma once
// One row of the "Json/Car" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Car {
    int Id = 0;
    int Type = 0;
    int NameTX = 0;
    int IconId = 0;
    std::string Model;
    float Speen = 0;
    int TipsTX = 0;
    int ShowTX = 0;
    int State = 0;
    std::string Ani;
    std::string Hang;

    ENG_FIELDS(Id, Type, NameTX, IconId, Model, Speen, TipsTX, ShowTX, State, Ani, Hang)
};
