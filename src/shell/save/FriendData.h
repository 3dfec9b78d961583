#pragma once
// A friend and the state of the friendship.

#include "platform/json/Fields.h"

struct FriendData {
    int Id = 0;
    int Lv = 0;
    int Exp = 0;
    int AskId = 0;
    int Xin = 0;

    ENG_FIELDS(Id, Lv, Exp, AskId, Xin)
};
