#include "world/RandomMapMaker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/PerlinNoise.h"
#include "platform/core/Random.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"
#include "world/SpawnTools.h"

ENG_REGISTER(RandomMapMaker)

namespace {

// Twice the whole part of a footprint side. A footprint under 1 would give 0, and an endless
// scatter, so spots are never closer than the smallest spacing.
int Spacing(float footprint) {
    return std::max(RandomMapMaker::kMinSpacing, 2 * static_cast<int>(std::trunc(footprint)));
}

}  // namespace

RandomMapMaker::RandomMapMaker() : noise(eng::PerlinNoise) {}

void RandomMapMaker::Init() {
    gameObject()->SetLocalScale(glm::vec3(_mapSize));
    eng::Random& random = eng::Random::Shared();
    _seedX = random.Value() * 100;
    _seedZ = random.Value() * 100;
    armed_ = true;
    foundingHub_ = UiManager::_Instance;
}

void RandomMapMaker::Update() {
    if (!armed_ || !MainHasStarted()) return;
    armed_ = false;
    Scatter();
}

bool RandomMapMaker::MainHasStarted() const {
    // Updates run after the new scene's starts in its first frame: by then the hub of "Main"
    // has rebuilt the saved world, and the hub founding began under is gone.
    if (eng::Engine::Current().scenes().activeSceneName() != "Main") return false;
    return UiManager::_Instance && !foundingHub_;
}

int RandomMapMaker::HeightAt(float x, float z) const {
    int h;
    if (_isPerlinNoiseMap)
        h = static_cast<int>(
            std::trunc(noise((x + _seedX) / _relief, (z + _seedZ) / _relief) * _maxHeight));
    else
        h = static_cast<int>(std::trunc(eng::Random::Shared().Range(0.0f, _maxHeight)));
    if (h % 2 != 0) h += 1;
    return h;
}

int RandomMapMaker::Scatter() {
    const UiManager* hub = UiManager::_Instance.get();
    const std::string none;
    const int sx = Spacing(_AreaX), sz = Spacing(_AreaY);
    int made = 0;
    for (int x = static_cast<int>(std::trunc(_originX)); x <= _width + _originX; x += sx) {
        for (int z = static_cast<int>(std::trunc(_originZ)); z <= _depth + _originZ; z += sz) {
            if (HeightAt(float(x), float(z)) <= 0) continue;
            // The loop starts at the origin, and the origin is added again here.
            const glm::vec3 at(float(x) + _originX, _originY, float(z) + _originZ);
            if (Tools::GenerateTWO(0, WorldObjectId, at, 0, 0, 0, hub ? hub->WeaponRig : none,
                                   hub ? hub->WeaponLeft : none, hub ? hub->BackObj : none, 0))
                ++made;
        }
    }
    return made;
}

void RandomMapMaker::SetY(eng::Object& cube) {
    const glm::vec3 at = cube.localPosition();
    const int h = HeightAt(at.x, at.z);
    cube.SetLocalPosition({at.x, float(h > 0 ? h - 2 : h), at.z});
}
