#pragma once
// An inn of the home and its state.

#include "platform/json/Fields.h"

struct ShopInn {
    int Id = 0;
    int NpcId = 0;
    int State = 0;
    int Index = 0;
    int OrderDishes = 0;
    int T = 0;

    ENG_FIELDS(Id, NpcId, State, Index, OrderDishes, T)
};
