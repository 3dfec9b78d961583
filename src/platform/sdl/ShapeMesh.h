#pragma once
// The faces of each shape kind in a unit cell (-0.5..0.5 on every axis), built once. A shape's
// size, its object's transform and the camera turn them into polygons on the screen.

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Shape.h"

namespace eng {

class ShapeMesh {
public:
    struct Face {
        std::vector<glm::vec3> points;  // a convex polygon
        glm::vec3 normal;               // outward, in the unit cell
    };

    static const ShapeMesh& For(Shape::Kind kind);

    const std::vector<Face>& faces() const { return faces_; }
    // Flat shapes are seen from both sides; solids only from outside.
    bool doubleSided() const { return doubleSided_; }

private:
    static ShapeMesh MakeBox();
    static ShapeMesh MakeCylinder(int sides);
    static ShapeMesh MakeQuad();
    static ShapeMesh MakeSphere(int rings, int segments);

    std::vector<Face> faces_;
    bool doubleSided_ = false;
};

}  // namespace eng
