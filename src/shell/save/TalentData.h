#pragma once
// A talent: its Talent id, level and experience.

#include "platform/json/Fields.h"

struct TalentData {
    int ID = 0;
    int Lv = 0;
    int Exp = 0;

    ENG_FIELDS(ID, Lv, Exp)
};
