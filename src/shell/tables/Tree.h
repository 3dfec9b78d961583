#pragma once
// One row of the "Json/Tree" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Tree {
    int Group = 0;
    int Id = 0;
    int NameTX = 0;
    int IconId = 0;
    int TipsTX = 0;
    int ShowTX = 0;
    int UiX = 0;
    int UiY = 0;
    int PreAId = 0;
    int PreBId = 0;
    int State = 0;
    int PropId = 0;
    int PropQTY = 0;

    ENG_FIELDS(Group, Id, NameTX, IconId, TipsTX, ShowTX, UiX, UiY, PreAId, PreBId, State, PropId,
               PropQTY)
};
