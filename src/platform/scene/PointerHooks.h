#pragma once
// Which pointer hooks a script class overrides, found at compile time so a script that writes
// OnPointerClick gets clicks without listing it anywhere. (&T::OnPointerClick has the type of
// the class that declares the hook last: Script's own type means T never overrode it.)

#include <type_traits>

namespace eng {

class Script;
struct PointerEvent;

namespace detail {

template <class T>
constexpr unsigned DeclaredPointerHooks() {
    if constexpr (!std::is_base_of_v<Script, T>) {
        return 0;
    } else {
        using Hook = void (Script::*)(const PointerEvent&);
        unsigned bits = 0;
        // The bit order is PointerHandler's (ui/PointerEvent.h).
        if (!std::is_same_v<decltype(&T::OnPointerDown), Hook>) bits |= 1u << 0;
        if (!std::is_same_v<decltype(&T::OnPointerUp), Hook>) bits |= 1u << 1;
        if (!std::is_same_v<decltype(&T::OnPointerClick), Hook>) bits |= 1u << 2;
        if (!std::is_same_v<decltype(&T::OnPointerEnter), Hook>) bits |= 1u << 3;
        if (!std::is_same_v<decltype(&T::OnPointerExit), Hook>) bits |= 1u << 4;
        if (!std::is_same_v<decltype(&T::OnBeginDrag), Hook>) bits |= 1u << 5;
        if (!std::is_same_v<decltype(&T::OnDrag), Hook>) bits |= 1u << 6;
        if (!std::is_same_v<decltype(&T::OnEndDrag), Hook>) bits |= 1u << 7;
        if (!std::is_same_v<decltype(&T::OnDrop), Hook>) bits |= 1u << 8;
        return bits;
    }
}

}  // namespace detail
}  // namespace eng
