#pragma once
// One row of the "Json/InnSug" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct InnSug {
    int Id = 0;
    int PropId = 0;
    int PropNum = 0;
    int Gold = 0;

    ENG_FIELDS(Id, PropId, PropNum, Gold)
};
