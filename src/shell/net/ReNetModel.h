#pragma once
// The body of a reply: a result code and its text.

#include <string>

#include "platform/json/Fields.h"

struct ReNetModel {
    int c = 0;
    std::string m;

    ENG_FIELDS(c, m)
};
