#pragma once
// Methods callable by name: timed callbacks, animation events and template button bindings reach
// script methods through one table per class, declared next to the class with ENG_METHODS.
//
//   class HintPanel : public eng::Script {
//       ENG_SCRIPT(HintPanel, eng::Script)
//   public:
//       void Back();
//       void Show(int id);
//       ENG_METHODS(Back, Show)
//   };

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/ForEach.h"

namespace eng {

class Script;

// The one optional argument an animation event or a button binding may pass.
using Arg = std::variant<std::monostate, int, float, std::string>;

int ArgToInt(const Arg& a);
float ArgToFloat(const Arg& a);
std::string ArgToText(const Arg& a);

using MethodFn = void (*)(Script& self, const Arg& arg);

struct MethodEntry {
    std::string_view name;
    MethodFn call;
};

struct MethodTable {
    std::span<const MethodEntry> entries;
    const MethodTable* base = nullptr;

    MethodFn Find(std::string_view name) const {
        for (const MethodTable* t = this; t; t = t->base)
            for (auto& e : t->entries)
                if (e.name == name) return e.call;
        return nullptr;
    }
};

namespace detail {

template <class T>
struct MethodTraits;
template <class C, class R>
struct MethodTraits<R (C::*)()> {
    using Class = C;
    using Param = void;
};
template <class C, class R, class P>
struct MethodTraits<R (C::*)(P)> {
    using Class = C;
    using Param = std::remove_cvref_t<P>;
};

template <auto M>
void CallMethod(Script& self, const Arg& arg) {
    using Traits = MethodTraits<decltype(M)>;
    using P = typename Traits::Param;
    auto& obj = static_cast<typename Traits::Class&>(self);
    if constexpr (std::is_void_v<P>) {
        (void)arg;
        (obj.*M)();
    } else if constexpr (std::is_same_v<P, int>) {
        (obj.*M)(ArgToInt(arg));
    } else if constexpr (std::is_same_v<P, float>) {
        (obj.*M)(ArgToFloat(arg));
    } else {
        static_assert(std::is_same_v<P, std::string>,
                      "callable methods take nothing, int, float or text");
        (obj.*M)(ArgToText(arg));
    }
}

}  // namespace detail
}  // namespace eng

#define ENG_METHOD_ENTRY(m) ::eng::MethodEntry{#m, &::eng::detail::CallMethod<&Self::m>},

// Declares the methods of this class that can be called by name (inherits the base's table).
#define ENG_METHODS(...)                                                                           \
    const ::eng::MethodTable& Methods() const override {                                           \
        static const ::eng::MethodEntry entries[] = {ENG_FOR_EACH(ENG_METHOD_ENTRY, __VA_ARGS__)}; \
        static const ::eng::MethodTable table{entries, &this->Super::Methods()};                   \
        return table;                                                                              \
    }
