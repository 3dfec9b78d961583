#pragma once
// Draws the mesh of the MeshFilter on its object, placed by the object's transform, in the
// material's colour (lit as the shapes are). The material is a shader name and a colour; an
// empty shader name means the renderer has no material yet.

#include <string>

#include "platform/scene/Component.h"

namespace eng {

struct Material {
    std::string shader;
    float r = 1.0f, g = 0.92f, b = 0.2f, a = 1.0f;
};

class MeshRenderer : public Component {
    ENG_COMPONENT(MeshRenderer, Component)

    Material material;
    bool hasMaterial() const { return !material.shader.empty(); }
};

}  // namespace eng
