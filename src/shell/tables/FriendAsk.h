#pragma once
// One row of the "Json/FriendAsk" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct FriendAsk {
    int Id = 0;
    int Type = 0;
    int AskTX = 0;

    ENG_FIELDS(Id, Type, AskTX)
};
