#pragma once
// One row of the "Json/Level" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Level {
    int Lv = 0;
    int Exp = 0;
    int Ep = 0;
    int Att = 0;
    int Hp = 0;

    ENG_FIELDS(Lv, Exp, Ep, Att, Hp)
};
