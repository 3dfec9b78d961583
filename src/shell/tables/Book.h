/*
 * A flat record of integers that start at zero, including six pairs of an id and a quantity, PropA
 * to PropF.
 */
#pragma once
// One row of the "Json/Book" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Book {
    int Id = 0;
    int Type = 0;
    int IconId = 0;
    int NameTX = 0;
    int MinP = 0;
    int MaxP = 0;
    int BuiNum = 0;
    int BuiMJ = 0;
    int State = 0;
    int Cn = 0;
    // Each pair is two separate named members, not an array element, so code that goes through the
    // six must name each one.
    int PropAId = 0;
    int PropAQTY = 0;
    int PropBId = 0;
    int PropBQTY = 0;
    int PropCId = 0;
    int PropCQTY = 0;
    int PropDId = 0;
    int PropDQTY = 0;
    int PropEId = 0;
    int PropEQTY = 0;
    int PropFId = 0;
    int PropFQTY = 0;
    int BuildIcon = 0;
    int PropTime = 0;
    int PropEp = 0;
    int TalentA = 0;
    int TalentB = 0;
    int FriendC = 0;
    int FriendD = 0;

    // A member added above must be listed here too.
    ENG_FIELDS(Id, Type, IconId, NameTX, MinP, MaxP, BuiNum, BuiMJ, State, Cn, PropAId, PropAQTY,
               PropBId, PropBQTY, PropCId, PropCQTY, PropDId, PropDQTY, PropEId, PropEQTY, PropFId,
               PropFQTY, BuildIcon, PropTime, PropEp, TalentA, TalentB, FriendC, FriendD)
};
