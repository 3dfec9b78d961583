#pragma once
// A family member and what it holds.

#include "platform/json/Fields.h"

struct MyFamily {
    int Id = 0;
    int state = 0;
    int buff = 0;
    int Prop = 0;
    int PropN = 0;

    ENG_FIELDS(Id, state, buff, Prop, PropN)
};
