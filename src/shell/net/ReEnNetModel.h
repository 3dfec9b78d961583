#pragma once
// The envelope of a reply: as a request's, without the platform.

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

struct ReEnNetModel {
    int64_t t = 0;
    std::string d;  // the reply body as JSON text
    std::string s;  // hex MD5 of v + d + t + key, in either letter case
    std::string v;

    ENG_FIELDS(t, d, s, v)
};
