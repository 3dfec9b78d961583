/*
 * Sets a lamp's brightness on each fixed step from the `sky` value of the sun object that
 * DataManager holds; without that object or its script the lamp keeps its last intensity.
 */
#include "world/LiMove.h"

#include "platform/render/Light.h"
#include "platform/scene/Registry.h"
#include "shell/DataManager.h"
#include "world/sunMove.h"

ENG_REGISTER(LiMove)

namespace {

const sunMove* TheSun() {
    const DataManager* dm = DataManager::_Instance.get();
    return dm && dm->sun ? dm->sun->GetComponent<sunMove>() : nullptr;
}

}  // namespace

void LiMove::Open() {
    if (isOperation) return Off();
    isOperation = true;
}

void LiMove::Off() {
    isOperation = false;
    // FixedUpdate no longer writes once the flag is down, so the light has to be darkened here.
    SetIntensity(0);
}

void LiMove::FixedUpdate() {
    if (!isOperation) return;
    const sunMove* sun = TheSun();
    if (!sun) return;
    const float sky = sun->sky;
    if (sky <= sunMove::kNight || sky >= sunMove::kDawn) return;
    // With the limits 216 and 336 and a fade of 24, sky 228 gives 4 * 12 / 24 = 2 and sky 330
    // gives 4 * 6 / 24 = 1.
    if (sky <= sunMove::kNight + sunMove::kFade)
        SetIntensity(kBright * (sky - sunMove::kNight) / sunMove::kFade);
    else if (sky <= sunMove::kDawn - sunMove::kFade)
        SetIntensity(kBright);
    else
        SetIntensity(kBright * (sunMove::kDawn - sky) / sunMove::kFade);
}

void LiMove::SetIntensity(float value) {
    if (auto* light = GetComponent<eng::Light>()) light->intensity = value;
}
