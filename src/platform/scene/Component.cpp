/*
 * Supplies the empty default method table and the enabled switch.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Object.h"

namespace eng {

const MethodTable& Component::Methods() const {
    static const MethodTable empty{};
    return empty;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the flag changes; Object reads it when the object next becomes
    // active.
    if (!object_ || !object_->activeInHierarchy()) return;
    if (on)
        OnActivated();
    else
        OnDeactivated();
}

}  // namespace eng
