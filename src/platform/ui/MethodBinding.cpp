/*
 * Finds the target object, then sends it the method by name, with an empty Arg when the argument
 * string is empty.
 */
#include "platform/ui/MethodBinding.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

namespace eng {

bool CallBound(Object& self, const std::string& target, const std::string& method,
               const std::string& argument) {
    if (method.empty()) return true;
    Object* t = target.empty() ? &self : self.scene()->Find(target);
    // A target that is not found ends like an unanswered method.
    if (t && t->SendMessage(method, argument.empty() ? Arg{} : Arg{argument})) return true;
    Log::Debug(self.Path() + ": nothing answers " + method);
    return false;
}

}  // namespace eng
