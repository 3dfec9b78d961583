/*
 * Walks the canvas's children from last to first to pick one open panel, then searches only that
 * panel's subtree for a usable close button. The result is a borrowed pointer, null when nothing
 * fits.
 */
#include "platform/sdl/EscapeClose.h"

#include <array>
#include <string_view>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace eng {
namespace {

bool IsCloseName(std::string_view name) {
    static constexpr std::array<std::string_view, 3> kNames{"BackBtn", "CloseBtn", "Close"};
    for (auto n : kNames)
        if (name == n) return true;
    return false;
}

Button* FindUnder(const Object& o) {
    if (!o.activeInHierarchy()) return nullptr;
    // A matching name without a usable button does not end the search, as the object's children
    // are still visited.
    if (IsCloseName(o.name()))
        if (auto* b = o.GetComponent<Button>(); b && b->enabled() && b->interactable) return b;
    for (auto& c : o.children())
        if (Button* b = FindUnder(*c)) return b;
    return nullptr;
}

}  // namespace

Button* EscapeClose::FindCloseButton(const Scene& scene) {
    for (auto& root : scene.roots()) {
        if (root->name() != "Canvas" || !root->activeInHierarchy()) continue;
        const auto& panels = root->children();
        for (auto it = panels.rbegin(); it != panels.rend(); ++it)
            if ((*it)->activeInHierarchy()) return FindUnder(**it);
    }
    return nullptr;
}

}  // namespace eng
