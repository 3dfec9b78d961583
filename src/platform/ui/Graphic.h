#pragma once
// Something drawn on the canvas in its object's rectangle: the base of Image and Text. Only
// graphics are hit by the pointer, and only while raycastTarget is on.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

namespace eng {

class Graphic : public Script {
    ENG_COMPONENT(Graphic, Script)

    glm::vec4 color{1.0f};  // RGBA, 0..1
    bool raycastTarget = true;
};

}  // namespace eng
