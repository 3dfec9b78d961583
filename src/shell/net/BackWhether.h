#pragma once
// A message of the server protocol that the game does not use yet.

#include <string>

#include "platform/json/Fields.h"

struct BackWhether {
    std::string code;
    std::string result;

    ENG_FIELDS(code, result)
};
