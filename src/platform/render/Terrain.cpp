/*
 * Loads a terrain's height samples on first use and answers height queries from them. Reads go
 * through terrainData, which tries the asset once; SetData supplies samples directly and keeps the
 * asset from being loaded over them.
 */
#include "platform/render/Terrain.h"

#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(eng::Terrain)

namespace eng {
namespace {

std::shared_ptr<const TerrainData> LoadHeightmap(const std::string& path) {
    Engine* engine = Engine::CurrentOrNull();
    auto text = engine ? engine->resources().LoadText(path) : std::nullopt;
    if (!text) {
        Log::Debug("Terrain: no heightmap " + path);
        return nullptr;
    }
    auto data = std::make_shared<TerrainData>();
    auto read = json::Read(*text, *data);
    // Text can parse and still hold the wrong number of heights, so Valid is asked as well.
    if (!read || !data->Valid()) {
        Log::Debug("Terrain: bad heightmap " + path + " " + read.error);
        return nullptr;
    }
    return data;
}

}  // namespace

const TerrainData* Terrain::terrainData() {
    if (!loaded_) {
        // Set before the load so that a failed one is not tried again on each call.
        loaded_ = true;
        if (!heightmap.empty()) data_ = LoadHeightmap(heightmap);
    }
    return data_.get();
}

void Terrain::SetData(TerrainData data) {
    data_ = std::make_shared<const TerrainData>(std::move(data));
    loaded_ = true;
}

float Terrain::SampleHeightAt(int x, int z) {
    const TerrainData* d = terrainData();
    if (!d) ThrowOutOfRange("terrain without data", x, 0);
    return d->GetHeight(x, z);
}

}  // namespace eng
