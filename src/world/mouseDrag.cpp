/*
 * Moves the object in Update while a drag is on, and uses the physics callbacks to undo a move
 * that ran into a Device. FixedUpdate records the position in old until a contact sets isCollided;
 * the stay callback then puts the object back there. Contact also clears canMove, which the
 * pointer release sets again, so a blocked drag has to be let go before it goes on.
 */
#include "world/mouseDrag.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Registry.h"
#include "world/PointerRay.h"

ENG_REGISTER(mouseDrag)

namespace {

bool IsDevice(eng::Collider* other) {
    return other && other->object() && other->object()->tag() == "Device";
}

void ScalePrompt(const glm::vec3& scale) {
    if (eng::Object* prompt = eng::CurrentScene().Find("PromptCollisionText"))
        prompt->SetLocalScale(scale);
}

}  // namespace

void mouseDrag::FixedUpdate() {
    clickRay = MouseRay();
    // Held still during a contact, or the stay callback would restore a position inside the
    // Device.
    if (!isCollided) old = gameObject()->position();
}

void mouseDrag::OnPointerDown(const eng::PointerEvent&) {
    dragging_ = eng::Physics::Current().Raycast(clickRay.origin, clickRay.direction).has_value();
}

void mouseDrag::OnPointerUp(const eng::PointerEvent&) {
    dragging_ = false;
    canMove = true;
}

void mouseDrag::Update() {
    if (!dragging_ || !eng::Input::GetMouseButton(0)) return;
    const eng::Ray ray = MouseRay();
    auto hit =
        eng::Physics::Current().Raycast(ray.origin, ray.direction, eng::Physics::kUnlimited, mask);
    if (hit) DragTo(hit->point);
}

void mouseDrag::DragTo(const glm::vec3& point) {
    eng::Object& self = *gameObject();
    clickPoint = point;
    posPoint = {point.x, self.position().y, point.z};
    if (canMove) {
        const glm::vec3 rest = posPoint - self.position();
        const float step = speed * eng::Time::deltaTime();
        const float length = glm::length(rest);
        // At speed 10 and a 0.02 s frame the step is 0.2 units: a rest of 0.15 lands on the point,
        // a longer one moves 0.2 toward it. The first case also keeps a zero rest from being
        // divided by its zero length.
        self.SetPosition(length <= step ? posPoint : self.position() + rest / length * step);
    }
    const glm::vec3 at = self.position();
    if (at.x < -11 || at.x > 11 || at.z < -11 || at.z > 10) self.SetPosition(old);
}

void mouseDrag::OnTriggerEnter(eng::Collider* other) {
    if (!IsDevice(other)) return;
    isCollided = true;
    canMove = false;
}

void mouseDrag::OnTriggerStay(eng::Collider* other) {
    if (!IsDevice(other)) return;
    isCollided = true;
    ScalePrompt({2, 2, 1});
    gameObject()->SetPosition(old);
}

void mouseDrag::OnTriggerExit(eng::Collider* other) {
    if (!IsDevice(other)) return;
    isCollided = false;
    ScalePrompt({0, 0, 0});
}
