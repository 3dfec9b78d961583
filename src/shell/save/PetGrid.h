#pragma once
// A pet-pack stack: item id, count and its 1-based slot number.

#include "platform/json/Fields.h"

struct PetGrid {
    int Id = 0;
    int Quantity = 0;
    int Number = 0;

    ENG_FIELDS(Id, Quantity, Number)
};
