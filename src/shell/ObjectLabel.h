#pragma once
// The label or speech bubble over a world object: a copy of the template "UPCanvas" made the
// object's child "ND", 1.5 above it and turned like the main camera, showing its text in the name
// part "NBack/NameShow" with the dialogue part hidden, and timed by UPCanvasRota.

#include <string>

#include "platform/scene/Object.h"

class ObjectLabel {
public:
    enum class Scale {
        AsTemplate,         // the template's own scale, under the object's
        SameOnEveryObject,  // divided by the object's world scale
    };

    // The new label; nullptr when the template cannot be made.
    static eng::Object* Make(eng::Object& object, const std::string& text, Scale scale);
};
