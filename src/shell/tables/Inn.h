#pragma once
// One row of the "Json/Inn" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct Inn {
    int Id = 0;
    int RebMapId = 0;
    int InWay = 0;
    int OutWay = 0;
    int InAO = 0;
    int InAP = 0;
    int InBO = 0;
    int InBP = 0;
    int InCO = 0;
    int InCP = 0;
    int OutAO = 0;
    int OutAP = 0;
    int OutBO = 0;
    int OutBP = 0;
    int OutCO = 0;
    int OutCP = 0;
    int Type = 0;

    ENG_FIELDS(Id, RebMapId, InWay, OutWay, InAO, InAP, InBO, InBP, InCO, InCP, OutAO, OutAP, OutBO,
               OutBP, OutCO, OutCP, Type)
};
