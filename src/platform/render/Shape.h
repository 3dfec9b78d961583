#pragma once
// What a world object looks like in the window: a solid of a simple kind, centred on the object
// and turned, scaled and placed with it. Templates carry it by name ("Shape") with its fields:
//   { "type": "Shape", "kind": "box", "sizeX": 2, "sizeY": 1, "sizeZ": 2, "r": 0.8, "g": 0.5, "b":
//   0.3 }
// Kinds: "box", "cylinder" (upright, sizeX/sizeZ the diameters), "quad" (flat, lying in the
// object's XZ plane) and "sphere" (a low-polygon ball). Anything else draws as a box.

#include <string>

#include "platform/scene/Component.h"

namespace eng {

class Shape : public Component {
    ENG_COMPONENT(Shape, Component)

    enum class Kind { Box, Cylinder, Quad, Sphere };

    std::string kind = "box";
    float sizeX = 1.0f, sizeY = 1.0f, sizeZ = 1.0f;
    float r = 0.8f, g = 0.8f, b = 0.8f, a = 1.0f;
    ENG_FIELDS(kind, sizeX, sizeY, sizeZ, r, g, b, a)

    Kind ParsedKind() const;
};

}  // namespace eng
