#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace eng {

namespace {

// The cameras that are live now, in the order they went live. Widgets and popups ask for the
// main camera every frame, so it is kept here rather than searched for in the scene.
std::vector<Ref<Camera>>& LiveCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    auto& cameras = LiveCameras();
    std::erase_if(cameras, [](const Ref<Camera>& c) { return !c || !c->isActiveAndEnabled(); });
    for (auto& c : cameras)
        if (c->object()->CompareTag("MainCamera")) return c.get();
    return cameras.empty() ? nullptr : cameras.front().get();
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
    auto& cameras = LiveCameras();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end())
        cameras.emplace_back(this);
    // Taps on the world need someone to route them.
    if (auto* engine = Engine::CurrentOrNull()) EventSystem::Of(*engine);
}

}  // namespace eng

ENG_REGISTER(eng::Camera)
