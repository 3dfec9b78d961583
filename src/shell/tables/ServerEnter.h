#pragma once
// One row of the "Json/Server" table; members are the JSON member names.

#include <string>

#include "platform/json/Fields.h"

struct ServerEnter {
    int ServerId = 0;
    std::string ServerName;
    int StateId = 0;

    ENG_FIELDS(ServerId, ServerName, StateId)
};
