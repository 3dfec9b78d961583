/*
 * Walks a figure along fixed world points and then destroys it. It stands idle until Init is
 * called, which the train does once the walker has stepped down; from then on FixedUpdate moves it
 * toward po, and p tells which point comes next.
 */
#include "world/MetNpcL.h"

#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(MetNpcL)

void MetNpcL::Init() {
    isGo = 1;
    // Point 1 is the value po is initialised with; ToGo sets the later ones.
    p = 1;
    rig = GetComponent<eng::Rigidbody>();
    if (rig) rig->freezeRotation = true;
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetFloat("Speed", 0.5f);
}

void MetNpcL::FixedUpdate() {
    if (isGo == 1) ToGo();
}

void MetNpcL::ToGo() {
    eng::Object& self = *gameObject();
    self.LookAt(po);
    const glm::vec3 to = po - self.position();
    const float left = glm::length(to);
    if (left > 0)
        self.SetPosition(self.position() + to / left * kSpeed * eng::Time::fixedDeltaTime());
    // Measured again after the step, so an arrival is handled in the same tick. Reaching point 1
    // aims at (19, 2, 40) and makes p 2; reaching point 4 falls to the default and ends the walk.
    if (glm::length(po - self.position()) >= 0.1f) return;
    switch (p) {
        case 1:
            po = {19, 2, 40};
            break;
        case 2:
            po = {16, 2, 38};
            break;
        case 3:
            po = {13, 2, 38};
            break;
        default:
            isGo = 0;
            eng::Destroy(gameObject());
            return;
    }
    ++p;
}
