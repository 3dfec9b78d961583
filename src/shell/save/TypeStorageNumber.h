#pragma once
// How many buildings of one item type have been placed.

#include "platform/json/Fields.h"

struct TypeStorageNumber {
    int Id = 0;
    int Number = 0;

    ENG_FIELDS(Id, Number)
};
