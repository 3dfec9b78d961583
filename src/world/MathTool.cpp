/*
 * Turns figures by a local y angle of 0 or 180 degrees and measures on the ground plane, ignoring
 * height.
 */
#include "world/MathTool.h"

#include "platform/scene/Object.h"

bool MathTool::IsFacingRight(const eng::Object& transform) {
    return !(transform.localEulerAngles().y > 0);
}

void MathTool::FacingRight(eng::Object& transform) {
    transform.SetLocalEulerAngles({0, 0, 0});
}

void MathTool::FacingLeft(eng::Object& transform) {
    transform.SetLocalEulerAngles({0, 180, 0});
}

glm::vec2 MathTool::GetVector2(const glm::vec3& vector) {
    return {vector.x, vector.z};
}

float MathTool::GetDistance(const eng::Object& a, const eng::Object& b) {
    return glm::length(GetDirection(a, b));
}

glm::vec2 MathTool::GetDirection(const eng::Object& a, const eng::Object& b) {
    // From (1, 5, 2) to (4, 0, 6) this gives (3, 4), which GetDistance turns into 5.
    return GetVector2(b.position() - a.position());
}
