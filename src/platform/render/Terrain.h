#pragma once
// A terrain: the heightmap asset named by `heightmap` ("Terrain/Lot1" is
// assets/Terrain/Lot1.json, see TerrainData.h), laid out from the object's position along its
// x and z axes. The window draws it as a surface of `r`, `g`, `b`.
//   { "type": "Terrain", "heightmap": "Terrain/Lot1" }
// A missing or malformed asset leaves the terrain without data (a debug line says so).

#include <memory>
#include <string>

#include "platform/render/TerrainData.h"
#include "platform/scene/Component.h"

namespace eng {

class Terrain : public Component {
    ENG_COMPONENT(Terrain, Component)

    std::string heightmap;
    float r = 0.5f, g = 0.62f, b = 0.36f;
    ENG_FIELDS(heightmap, r, g, b)

    // The samples (read from the asset on first use); nullptr when there are none.
    const TerrainData* terrainData();
    void SetData(TerrainData data);
    // The height in world units of the sample at x index x and z index z (OutOfRange off it).
    float SampleHeightAt(int x, int z);

private:
    std::shared_ptr<const TerrainData> data_;
    bool loaded_ = false;
};

}  // namespace eng
