#pragma once
// A view binds a button to its controller through the panel's manager, and a list row its own
// button to itself, so a click after the panel or the row is gone does nothing.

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

// The row's own button (on the row's object) calls `press` on the row; returns that button, or
// nullptr when the object has none.
template <class Row>
eng::Button* BindOwnButton(Row& row, void (Row::*press)()) {
    auto* button = row.template GetComponent<eng::Button>();
    if (!button) return nullptr;
    eng::Ref<Row> self = &row;
    button->AddListener([self, press] {
        if (self) (self.get()->*press)();
    });
    return button;
}
