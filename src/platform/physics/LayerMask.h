#pragma once
// Layer masks over the 32 object layers: bit `1 << layer` selects a layer.

#include <cstdint>
#include <string_view>

namespace eng {

class LayerMask {
public:
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    // Every layer but "Ignore Raycast" (2): what a cast hits when it names no mask.
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

    static constexpr uint32_t Of(int layer) {
        return (layer >= 0 && layer < 32) ? (1u << layer) : 0u;
    }
    // Layers first..last inclusive ("layers 9 to 11").
    static constexpr uint32_t Range(int first, int last) {
        uint32_t m = 0;
        for (int l = first; l <= last; ++l) m |= Of(l);
        return m;
    }
    static constexpr bool Contains(uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }

    // The named layers of the engine; -1 for a name it does not know. The game's own layers
    // are numbers in its data.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
};

}  // namespace eng
