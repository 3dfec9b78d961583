#pragma once
// A template binding: a script method called by name on an object, as a button's click does.
// `target` is a path from the scene root, or empty for the object that holds the binding.

#include <string>

#include "platform/json/Fields.h"

namespace eng {

class Object;

// Calls `method` (with `argument` when it is not empty) on the scripts of the target of `self`;
// false, with a debug line, when nothing answers. Nothing and true for an empty method.
bool CallBound(Object& self, const std::string& target, const std::string& method,
               const std::string& argument);

struct MethodBinding {
    std::string target;
    std::string method;
    std::string argument;
    ENG_FIELDS(target, method, argument)

    bool Call(Object& self) const { return CallBound(self, target, method, argument); }
};

}  // namespace eng
