#pragma once
// Plane helpers on the ground (x, z): which way a figure faces, and distances and directions
// between objects' world positions.

#include <glm/glm.hpp>

namespace eng {
class Object;
}

class MathTool {
public:
    static constexpr float piDivide180 = 0.017453292f;

    // Facing right: a local Euler y angle of 0 or less, or one that is not a number.
    static bool IsFacingRight(const eng::Object& transform);
    static void FacingRight(eng::Object& transform);       // local Euler angles (0, 0, 0)
    static void FacingLeft(eng::Object& transform);        // local Euler angles (0, 180, 0)
    static glm::vec2 GetVector2(const glm::vec3& vector);  // (x, z)
    static float GetDistance(const eng::Object& a, const eng::Object& b);
    // (b.x - a.x, b.z - a.z) of the world positions, not normalised.
    static glm::vec2 GetDirection(const eng::Object& a, const eng::Object& b);
};
