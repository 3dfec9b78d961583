/*
 * Lets a component be built from a string: ENG_REGISTER defines a static Registrar, whose
 * constructor hands Registry a factory for the class under its kTypeName.
 */
#pragma once
// Component types by name, so templates and scenes can name the scripts they carry.
//   ENG_REGISTER(HintPanel)   // in HintPanel.cpp

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace eng {

class Registry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static void Add(std::string_view name, Factory factory);
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

template <class T>
struct Registrar {
    explicit Registrar(std::string_view name) {
        // The lambda captures nothing, so it converts to the plain function pointer Factory; T
        // must be default constructible.
        Registry::Add(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
};

}  // namespace eng

#define ENG_REGISTER_CONCAT2(a, b) a##b
#define ENG_REGISTER_CONCAT(a, b) ENG_REGISTER_CONCAT2(a, b)
#define ENG_REGISTER(Class)                                               \
    static const ::eng::Registrar<Class> ENG_REGISTER_CONCAT(kRegistrar_, \
                                                             __LINE__){Class::kTypeName};
