#pragma once
// One row of the "Json/Collider" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct BoxCli {
    int Id = 0;
    bool Type = false;
    float SizeX = 0;
    float SizeY = 0;
    float SizeZ = 0;
    float SiteX = 0;
    float SiteY = 0;
    float SiteZ = 0;

    ENG_FIELDS(Id, Type, SizeX, SizeY, SizeZ, SiteX, SiteY, SiteZ)
};
