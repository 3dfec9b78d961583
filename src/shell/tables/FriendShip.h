#pragma once
// One row of the "Json/FriendShip" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct FriendShip {
    int Id = 0;
    int FriendId = 0;
    int Lv = 0;
    int MaxExp = 0;
    int OAsk = 0;
    int PAsk = 0;
    int LvName = 0;
    int Mv = 0;
    int Thing = 0;

    ENG_FIELDS(Id, FriendId, Lv, MaxExp, OAsk, PAsk, LvName, Mv, Thing)
};
