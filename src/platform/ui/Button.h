#pragma once
// A button: click listeners added by code, and template bindings that call a script method by
// name on an object ("target" is a path from the scene root, or empty for this object).

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Script.h"

namespace eng {

class Button : public Script {
    ENG_COMPONENT(Button, Script)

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

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace eng
