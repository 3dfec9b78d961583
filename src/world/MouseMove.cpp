/*
 * A press starts a drag if the ray kept by the last FixedUpdate hits something, on whatever layer
 * the default cast covers. While the button is held, Update casts a fresh ray against mask and
 * moves the object there.
 */
#include "world/MouseMove.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "world/PointerRay.h"

ENG_REGISTER(MouseMove)

void MouseMove::FixedUpdate() {
    clickRay = MouseRay();
}

void MouseMove::OnPointerDown(const eng::PointerEvent&) {
    dragging_ = eng::Physics::Current().Raycast(clickRay.origin, clickRay.direction).has_value();
}

void MouseMove::OnPointerUp(const eng::PointerEvent&) {
    dragging_ = false;
}

void MouseMove::Update() {
    if (!dragging_ || !eng::Input::GetMouseButton(0)) return;
    const eng::Ray ray = MouseRay();
    auto hit =
        eng::Physics::Current().Raycast(ray.origin, ray.direction, eng::Physics::kUnlimited, mask);
    if (!hit) return;
    clickPoint = hit->point;
    // Only x and z follow the hit; the object keeps its own height.
    posPoint = {hit->point.x, gameObject()->position().y, hit->point.z};
    gameObject()->SetPosition(posPoint);
}
