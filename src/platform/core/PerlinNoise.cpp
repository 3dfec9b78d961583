#include "platform/core/PerlinNoise.h"

#include <stb_perlin.h>

#include <algorithm>

namespace eng {

float PerlinNoise(float x, float y) {
    // The 3D noise in its z = 0 plane, without wrapping; it runs about -1..1.
    const float n = stb_perlin_noise3(x, y, 0.0f, 0, 0, 0);
    return std::clamp((n + 1.0f) * 0.5f, 0.0f, 1.0f);
}

}  // namespace eng
