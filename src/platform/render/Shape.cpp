/*
 * Registers the shape and turns its kind text into an enum; matching is case-sensitive, so
 * "Sphere" gives a box.
 */
#include "platform/render/Shape.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(eng::Shape)

namespace eng {

Shape::Kind Shape::ParsedKind() const {
    if (kind == "cylinder") return Kind::Cylinder;
    if (kind == "quad") return Kind::Quad;
    if (kind == "sphere") return Kind::Sphere;
    return Kind::Box;
}

}  // namespace eng
