/*
 * Advances the time of day by the fixed step and derives the light's intensity and the ambient sky
 * from it. FixedUpdate does nothing until isOperation is set; after that each step ends in Shade,
 * which calls DimSky for the dark hours. Intensity goes through SetIntensity, which records the
 * value in end even when the object has no light.
 */
#include "world/sunMove.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Registry.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(sunMove)

void sunMove::Awake() {
    eng::Engine::Current().scene().KeepAcrossLoads(gameObject());
    if (DataManager::_Instance) DataManager::_Instance->sun = gameObject();
}

void sunMove::Open() {
    // A scene load pauses the cycle by switching this component off: that counts as off, so
    // one press starts it again where it stopped.
    if (isOperation && enabled()) {
        isOperation = false;
        sky = 0;
        SetIntensity(1);
        return;
    }
    isOperation = true;
    SetEnabled(true);
}

void sunMove::Off() {
    isOperation = false;
    SetIntensity(1);
}

void sunMove::FixedUpdate() {
    if (!isOperation) return;
    // Tested before the step is added, so a new day starts from exactly 0 and any overshoot is
    // dropped.
    if (sky >= float(OneSky)) {
        sky = 0;
        Tools::HinPanel(Tools::StrHin(kNewDayText));
    }
    const float s = sky;
    sky += eng::Time::fixedDeltaTime();
    Shade(s);
}

void sunMove::Shade(float s) {
    if (s <= kFullLight) {
        SetIntensity(1);
    } else if (s <= kNight) {
        SetIntensity((kNight - sky) / kFade);
    } else if (s <= kDawn) {
        SetIntensity(0);
        DimSky();
    } else if (s <= kDawn + kFade) {
        SetIntensity((sky - kDawn) / kFade);
    }
}

// Both fades pass the same grey halfway: at sky 228 it is 1 - 0.8 * 12 / 24 = 0.6, and at 324 it
// is 0.2 + 0.8 * 12 / 24 = 0.6.
void sunMove::DimSky() const {
    float g;
    if (sky <= kNight + kFade)
        g = 1 - (1 - kDarkSky) * (sky - kNight) / kFade;
    else if (sky <= kDawn - kFade)
        g = kDarkSky;
    else if (sky <= kDawn)
        g = kDarkSky + (1 - kDarkSky) * (sky - (kDawn - kFade)) / kFade;
    else
        return;
    eng::RenderSettings::Of(eng::Engine::Current()).ambientSkyColor = {g, g, g, 1};
}

eng::Light* sunMove::SunLight() const {
    return GetComponent<eng::Light>();
}

void sunMove::SetIntensity(float value) {
    end = value;
    if (eng::Light* light = SunLight()) light->intensity = value;
}
