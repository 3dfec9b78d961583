#pragma once
// Lighting that belongs to no object: the ambient sky colour, which the window's shading uses as
// its ambient light on every face (white: the full ambient, black: none). One per engine; it
// keeps its value across scene loads.

#include <glm/glm.hpp>

namespace eng {

class Engine;

class RenderSettings {
public:
    explicit RenderSettings(Engine&) {}

    static RenderSettings& Of(Engine& engine);

    glm::vec4 ambientSkyColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace eng
