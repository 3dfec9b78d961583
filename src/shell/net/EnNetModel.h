#pragma once
// The envelope of a request: when it was made, the body's JSON text, its signature, the protocol
// version and the platform.

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

struct EnNetModel {
    int64_t t = 0;  // milliseconds since 1970-01-01 UTC
    std::string d;  // the body as JSON text
    std::string s;  // lower-case hex MD5 of p + v + d + t + key
    std::string v = "v1";
    std::string p = "Android";

    ENG_FIELDS(t, d, s, v, p)
};
