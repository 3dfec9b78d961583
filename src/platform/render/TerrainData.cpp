/*
 * Derives the sample spacing, and checks and reads the square grid of heights.
 */
#include "platform/render/TerrainData.h"

#include <algorithm>

#include "platform/core/Checked.h"

namespace eng {

glm::vec3 TerrainData::heightmapScale() const {
    if (resolution <= 0) return {0, heightScale, 0};
    return {sizeX / float(resolution), heightScale, sizeZ / float(resolution)};
}

bool TerrainData::Valid() const {
    return resolution > 0 && heights.size() == size_t(resolution) * size_t(resolution);
}

float TerrainData::Sample(int x, int z) const {
    // Each index is checked alone: with resolution 33, x = 33 in row 0 would otherwise read index
    // 33, the first sample of row 1.
    if (x < 0 || x >= resolution)
        ThrowOutOfRange("heightmap x", x, size_t(std::max(resolution, 0)));
    if (z < 0 || z >= resolution)
        ThrowOutOfRange("heightmap z", z, size_t(std::max(resolution, 0)));
    return At(heights, (long long)z * resolution + x, "heightmap");
}

}  // namespace eng
