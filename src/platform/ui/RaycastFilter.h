#pragma once
// A component that decides whether the pointer may hit its object (and the object's children)
// at a screen point. Derive a script from it as well as from Script; answering false lets the
// pointer through to what lies below (a dragged item does so, so that the drop finds the cell
// under it).

#include <glm/glm.hpp>

namespace eng {

class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) = 0;
};

}  // namespace eng
