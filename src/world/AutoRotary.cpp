/*
 * Turns the object by its rate times the frame's length: 90 degrees a second over 0.02 s gives
 * 1.8.
 */
#include "world/AutoRotary.h"

#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UiFields.h"

ENG_REGISTER(AutoRotary)

void AutoRotary::VisitFields(eng::FieldVisitor& v) {
    eng::VisitVec3(v, "vector", vector);
}

void AutoRotary::Update() {
    gameObject()->Rotate(vector * eng::Time::deltaTime());
}
