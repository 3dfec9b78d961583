#pragma once
// A light. The window shades world shapes by the enabled directional light it finds first.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace eng {

class Light : public Component {
    ENG_COMPONENT(Light, Component)

    float intensity = 1.0f;
    float r = 1.0f, g = 0.96f, b = 0.88f;
    ENG_FIELDS(intensity, r, g, b)
};

}  // namespace eng
