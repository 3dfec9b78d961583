/*
 * A flat record of integers, zero by default, that carries the same six id and quantity pairs as
 * Book.
 */
#pragma once
// One row of the "Json/Item" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Item {
    int Id = 0;
    int Type = 0;
    int NameTX = 0;
    int KindId = 0;
    int IconId = 0;
    int ObjectId = 0;
    int Aera = 0;
    // The pairs run from PropA to PropF under the names Book uses, but the two structs share no
    // base type.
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
    int Quota = 0;
    int BookId = 0;

    ENG_FIELDS(Id, Type, NameTX, KindId, IconId, ObjectId, Aera, PropAId, PropAQTY, PropBId,
               PropBQTY, PropCId, PropCQTY, PropDId, PropDQTY, PropEId, PropEQTY, PropFId, PropFQTY,
               Quota, BookId)
};
