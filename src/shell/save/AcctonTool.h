#pragma once
// A tool and its level; level 0 means still locked.

#include "platform/json/Fields.h"

struct AcctonTool {
    int Id = 0;
    int Lv = 0;

    ENG_FIELDS(Id, Lv)
};
