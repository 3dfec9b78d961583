/*
 * Exposes the switch's state as fields and announces changes.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/Registry.h"

namespace eng {

void Toggle::VisitFields(FieldVisitor& visitor) {
    visitor.Field("interactable", interactable);
    visitor.Field("isOn", on_);
}

void Toggle::SetIsOn(bool on) {
    if (on == on_) return;
    // Stored before the event, so a listener asking isOn gets the new value.
    on_ = on;
    onValueChanged.Invoke(on_);
}

}  // namespace eng

ENG_REGISTER(eng::Toggle)
