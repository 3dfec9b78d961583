#pragma once
// A level entry of the slot.

#include "platform/json/Fields.h"

struct AcctonLevel {
    int Id = 0;
    int isActivate = 0;

    ENG_FIELDS(Id, isActivate)
};
