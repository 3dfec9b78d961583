/*
 * Translates between layer numbers and the engine's layer names through a fixed table.
 */
#include "platform/physics/LayerMask.h"

#include <array>

namespace eng {
namespace {

constexpr std::array<std::string_view, 32> kNames = {"Default", "TransparentFX", "Ignore Raycast",
                                                     "",        "Water",         "UI"};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty text, so an empty name would otherwise match layer 3.
    if (name.empty()) return -1;
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return int(i);
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    return (layer >= 0 && layer < 32) ? kNames[size_t(layer)] : std::string_view{};
}

}  // namespace eng
