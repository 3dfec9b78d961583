#pragma once
// A light. `kind` is "directional" (the sun: the window shades world shapes by the enabled
// directional light it finds first) or "point" (a lamp: its intensity is kept for the game to
// animate, and it lights nothing in the window's flat shading).

#include <glm/glm.hpp>
#include <string>

#include "platform/scene/Component.h"

namespace eng {

class Light : public Component {
    ENG_COMPONENT(Light, Component)

    std::string kind = "directional";
    float intensity = 1.0f;
    float r = 1.0f, g = 0.96f, b = 0.88f;
    ENG_FIELDS(kind, intensity, r, g, b)

    bool directional() const { return kind == "directional"; }
};

}  // namespace eng
