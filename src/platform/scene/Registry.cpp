/*
 * Keeps the process-wide table from type name to factory function, which registrars fill during
 * static initialisation.
 */
#include "platform/scene/Registry.h"

#include <map>

namespace eng {
namespace {

// Built on first use, so a registrar in another source file can add to it whatever the
// initialisation order.
std::map<std::string, Registry::Factory, std::less<>>& Factories() {
    static std::map<std::string, Registry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void Registry::Add(std::string_view name, Factory factory) {
    // Adding a name again replaces its factory.
    Factories()[std::string(name)] = factory;
}

std::unique_ptr<Component> Registry::Create(std::string_view name) {
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

bool Registry::Has(std::string_view name) {
    return Factories().count(name) > 0;
}

std::vector<std::string> Registry::Names() {
    std::vector<std::string> names;
    for (auto& [name, f] : Factories()) names.push_back(name);
    return names;
}

}  // namespace eng
