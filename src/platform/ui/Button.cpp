#include "platform/ui/Button.h"

#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/MethodBinding.h"

namespace eng {

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    CallBound(*object(), target, method, argument);
    // A listener may add or remove listeners; run the ones present at the click.
    auto listeners = listeners_;
    for (auto& l : listeners) Guarded("Button listener", l);
}

Button::State Button::state() const {
    if (!interactable) return State::Disabled;
    return held_ && inside_ ? State::Pressed : State::Normal;
}

}  // namespace eng

ENG_REGISTER(eng::Button)
