#pragma once
// An accepted task: its Task id, state and progress.

#include "platform/json/Fields.h"

struct PlayrTask {
    int Id = 0;
    int State = 0;
    int Number = 0;

    ENG_FIELDS(Id, State, Number)
};
