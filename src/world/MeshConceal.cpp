/*
 * Switches the object's shape by its distance to go, and just when called: Init can hide it,
 * MeshTrue can show it.
 */
#include "world/MeshConceal.h"

#include <glm/geometric.hpp>

#include "platform/render/Shape.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(MeshConceal)

float MeshConceal::Distance() const {
    return glm::distance(go->position(), gameObject()->position());
}

void MeshConceal::ShowLook(bool on) {
    if (auto* look = gameObject()->GetComponent<eng::Shape>()) look->SetEnabled(on);
}

void MeshConceal::Init() {
    // At exactly 2 units neither method changes the look.
    if (go && Distance() < kNear) ShowLook(false);
}

void MeshConceal::MeshTrue() {
    if (go && Distance() > kNear) ShowLook(true);
}
