#pragma once
// What a ray cast or sphere cast found.

#include <glm/glm.hpp>

namespace eng {

class Collider;
class Object;

struct RaycastHit {
    Collider* collider = nullptr;
    Object* object = nullptr;  // the collider's object
    glm::vec3 point{0.0f};     // on the collider's surface
    glm::vec3 normal{0.0f};    // of that surface, facing the caster
    float distance = 0;        // along the cast from its origin
};

// Whether a query sees trigger colliders.
enum class QueryTriggers { Collide, Ignore };

}  // namespace eng
