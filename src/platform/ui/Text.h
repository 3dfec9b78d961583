#pragma once
// A text widget: what a label shows.

#include <string>

#include "platform/scene/Script.h"

namespace eng {

class Text : public Script {
    ENG_COMPONENT(Text, Script)

    std::string text;
    int fontSize = 24;
    ENG_FIELDS(text, fontSize)
};

}  // namespace eng
