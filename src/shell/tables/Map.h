#pragma once
// One row of the "Json/Map" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct Map {
    int Id = 0;
    int Type = 0;
    int Ride = 0;
    int NameTX = 0;
    int IconId = 0;
    int ShowTX = 0;
    std::string MapRes;
    int MapX = 0;
    int MapZ = 0;
    std::string BGM;
    int FaId = 0;
    int FaNpc = 0;

    ENG_FIELDS(Id, Type, Ride, NameTX, IconId, ShowTX, MapRes, MapX, MapZ, BGM, FaId, FaNpc)
};
