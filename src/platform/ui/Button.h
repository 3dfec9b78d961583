#pragma once
// A button: click listeners added by code, and template bindings that call a script method by
// name on an object ("target" is a path from the scene root, or empty for this object).
// A tap on the button, or on anything inside it that has no tap handler of its own (its label,
// its icon), clicks it. state() tells the renderer how to draw it.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Script.h"
#include "platform/ui/PointerEvent.h"

namespace eng {

class Button : public Script {
    ENG_COMPONENT(Button, Script)

    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    std::string target;  // object path for the binding; empty: this object
    std::string method;  // method called by name on the target's scripts
    std::string argument;
    ENG_FIELDS(interactable, target, method, argument)

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // What a finished tap on the button does: the binding, then every listener in order.
    void Click();

    State state() const;

    unsigned pointerHandlers() const override {
        return kPointerDown | kPointerUp | kPointerClick | kPointerEnter | kPointerExit;
    }
    void OnPointerDown(const PointerEvent&) override { held_ = inside_ = true; }
    void OnPointerUp(const PointerEvent&) override { held_ = false; }
    void OnPointerEnter(const PointerEvent&) override { inside_ = true; }
    void OnPointerExit(const PointerEvent&) override { inside_ = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnDisable() override { held_ = inside_ = false; }

private:
    std::vector<std::function<void()>> listeners_;
    bool held_ = false;    // a pointer went down on it and is not yet up
    bool inside_ = false;  // a pointer is over it
};

}  // namespace eng
