#pragma once
// The height samples of a terrain, as a heightmap asset holds them (assets/Terrain/<name>.json):
//   { "resolution": 33, "sizeX": 16.5, "sizeZ": 16.5, "heightScale": 1.2,
//     "heights": [ 33 x 33 samples from 0 to 1, row by row: z index outer, x index inner ] }
// The terrain covers sizeX x sizeZ units from its object's position; each sample stands for a
// square of size / resolution, so the spacing between samples (heightmapScale x and z) is that
// and a sample's height in units is its value times heightScale.

#include <glm/glm.hpp>
#include <vector>

#include "platform/json/Fields.h"

namespace eng {

struct TerrainData {
    int resolution = 0;
    float sizeX = 0, sizeZ = 0;
    float heightScale = 1;
    std::vector<float> heights;
    ENG_FIELDS(resolution, sizeX, sizeZ, heightScale, heights)

    int heightmapResolution() const { return resolution; }
    // (width along x, height scale, length along z).
    glm::vec3 size() const { return {sizeX, heightScale, sizeZ}; }
    // (spacing along x, height scale, spacing along z).
    glm::vec3 heightmapScale() const;
    // Whether the samples fill the resolution's square.
    bool Valid() const;
    // The normalised sample at x index x and z index z; OutOfRange off the heightmap.
    float Sample(int x, int z) const;
    // The same sample in units above the terrain.
    float GetHeight(int x, int z) const { return Sample(x, z) * heightScale; }
};

}  // namespace eng
