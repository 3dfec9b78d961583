#pragma once
// A view binds a button to its controller through the panel's manager, so a click after the
// panel is gone does nothing.

#include <functional>

#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

// `press` is a method of the controller taking nothing, or anything callable with the controller.
template <class Manager, class Ctrl, class Press>
void BindButton(eng::Button* button, const eng::Ref<Manager>& manager,
                eng::Ref<Ctrl> Manager::*ctrl, Press press) {
    if (!button) return;
    button->AddListener([manager, ctrl, press] {
        if (manager && (*manager).*ctrl) std::invoke(press, *((*manager).*ctrl).get());
    });
}
