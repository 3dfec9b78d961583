#pragma once
// Data of a spawned box or building; no behaviour of its own.

#include "platform/scene/Script.h"

class BuildAi : public eng::Script {
    ENG_SCRIPT(BuildAi, eng::Script)
public:
    int Id = 0;
    int Type = 0;
    int Category = 0;
    int Name = 0;       // a language text id
    int ReBuildId = 0;  // the rebuild slot the object stands for
    bool isResponse = false;

    ENG_FIELDS(Id, Type, Category, Name, ReBuildId, isResponse)
};
