#pragma once
// One row of the "Json/Plot" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Plot {
    int Id = 0;
    int Step = 0;
    int MinLv = 0;
    int MaxLv = 0;
    int PassId = 0;
    int PassStep = 0;
    int OpenType = 0;
    std::string Area;
    int NpcId = 0;
    int NpcNum = 0;
    std::string PlotName;

    ENG_FIELDS(Id, Step, MinLv, MaxLv, PassId, PassStep, OpenType, Area, NpcId, NpcNum, PlotName)
};
