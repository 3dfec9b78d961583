#pragma once
// One row of the "Json/Prop" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Prop {
    int Id = 0;
    int Type = 0;
    int NameTX = 0;
    int IconId = 0;
    int TipsTX = 0;
    int ShowTX = 0;
    int MaxQTY = 0;
    int Hp = 0;
    int Ep = 0;
    int Exp = 0;
    int BuffId = 0;
    int Gold = 0;
    int Money = 0;
    int DropId = 0;
    int Vacancy = 0;
    int CallNpcId = 0;

    ENG_FIELDS(Id, Type, NameTX, IconId, TipsTX, ShowTX, MaxQTY, Hp, Ep, Exp, BuffId, Gold, Money,
               DropId, Vacancy, CallNpcId)
};
