/*
 * Tests a target's distance before its angle to the attacker's forward direction, so one out of
 * range never reaches the trigonometry.
 */
#include "player/SectorDetect.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/scene/Object.h"

bool SectorDetect::UmbrellaAttact(const eng::Object& attacker, const eng::Object& attacked,
                                  float angle, float radius) {
    const glm::vec3 d = attacked.position() - attacker.position();
    const float length = glm::length(d);
    if (length <= 0 || !(length < radius)) return false;
    // Rounding can push the dot product just past 1, where acos gives NaN; the clamp prevents
    // that.
    const float cosine =
        std::clamp(glm::dot(d / length, glm::normalize(attacker.forward())), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine)) < angle;
}
