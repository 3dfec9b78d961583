#pragma once
// A component with one text and one operation that does nothing; nothing uses it.

#include <string>

#include "platform/scene/Script.h"

class GenerateTools : public eng::Script {
    ENG_SCRIPT(GenerateTools, eng::Script)
public:
    std::string str;
    void Generate() {}
    ENG_FIELDS(str)
    ENG_METHODS(Generate)
};
