#pragma once
// The body of a request to the server: an operation code and its message.

#include <string>

#include "platform/json/Fields.h"

struct NetModle {
    int c = 0;
    std::string m;

    ENG_FIELDS(c, m)
};
