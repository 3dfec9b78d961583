#pragma once
// A loot entry brought back by the companion's trip (Data::maildata: item, find count, collected
// flag), or a letter of the mailbox (Data::letters: dish or task id, letter state, letter number).

#include "platform/json/Fields.h"

struct MailData {
    int Id = 0;
    int state = 0;
    int orderNum = 0;

    ENG_FIELDS(Id, state, orderNum)
};
