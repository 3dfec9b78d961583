#pragma once
// One row of the "Json/InnMenu" table; members are the JSON member names.

#include "platform/json/Fields.h"

struct InnMenu {
    int Id = 0;
    int PropId = 0;
    int PropNum = 0;
    int Gold = 0;
    int Time = 0;
    int Menu = 0;

    ENG_FIELDS(Id, PropId, PropNum, Gold, Time, Menu)
};
