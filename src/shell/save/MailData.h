#pragma once
// A loot entry brought back by the companion's trip.

#include "platform/json/Fields.h"

struct MailData {
    int Id = 0;
    int state = 0;
    int orderNum = 0;

    ENG_FIELDS(Id, state, orderNum)
};
