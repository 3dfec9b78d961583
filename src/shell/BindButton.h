#pragma once
// A view binds a button to its controller through the panel's manager, so a click after the
// panel is gone does nothing.

#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

template <class Manager, class Ctrl>
void BindButton(eng::Button* button, const eng::Ref<Manager>& manager,
                eng::Ref<Ctrl> Manager::*ctrl, void (Ctrl::*action)()) {
    if (!button) return;
    button->AddListener([manager, ctrl, action] {
        if (manager && (*manager).*ctrl) (((*manager).*ctrl).get()->*action)();
    });
}
