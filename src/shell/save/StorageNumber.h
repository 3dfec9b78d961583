#pragma once
// How many buildings of one Item id have been placed.

#include "platform/json/Fields.h"

struct StorageNumber {
    int Id = 0;
    int Number = 0;

    ENG_FIELDS(Id, Number)
};
