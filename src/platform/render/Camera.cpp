#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace eng {

Camera* Camera::main() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    if (Object* tagged = engine->scene().FindWithTag("MainCamera"))
        if (auto* c = tagged->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    for (auto* c : engine->scene().FindComponents<Camera>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

float Camera::FocalLength() const {
    return Screen::height() * 0.5f / std::tan(glm::radians(fieldOfView) * 0.5f);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    Object* o = object();
    glm::vec3 d = world - o->position();
    float depth = glm::dot(d, o->forward());
    if (std::abs(depth) < 1e-6f) return {Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f};
    float f = FocalLength() / depth;
    return {Screen::width() * 0.5f + glm::dot(d, o->right()) * f,
            Screen::height() * 0.5f + glm::dot(d, o->up()) * f, depth};
}

Ray Camera::ScreenPointToRay(glm::vec2 p) const {
    Object* o = object();
    float f = FocalLength();
    glm::vec3 dir = o->forward() + o->right() * ((p.x - Screen::width() * 0.5f) / f) +
                    o->up() * ((p.y - Screen::height() * 0.5f) / f);
    return Ray{o->position(), glm::normalize(dir)};
}

void Camera::OnActivated() {
    Script::OnActivated();
    // Taps on the world need someone to route them.
    if (auto* engine = Engine::CurrentOrNull()) EventSystem::Of(*engine);
}

}  // namespace eng

ENG_REGISTER(eng::Camera)
