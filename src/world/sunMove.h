#pragma once
// The day and night cycle on the sun light: 192 s of full light, 24 s of dusk, a night whose
// ambient sky dims to grey 0.2 and brightens again, 24 s of dawn, then a toast and the next day.
// The sun object is made once and survives scene loads; it registers itself as the sun of the
// process. Nothing starts the cycle but Open (a HUD button), and a scene load pauses it.

#include "platform/scene/Script.h"

namespace eng {
class Light;
}

class sunMove : public eng::Script {
    ENG_SCRIPT(sunMove, eng::Script)
public:
    static constexpr float kFullLight = 192;
    static constexpr float kNight = 216;
    static constexpr float kDawn = 336;
    static constexpr float kFade = 24;       // dusk, dawn and each change of the sky
    static constexpr float kDarkSky = 0.2f;  // the grey of the deep night
    static constexpr int kNewDayText = 602;

    bool isOperation = false;
    int OneSky = 360;  // seconds in a day
    float sky = 0;     // the time of day in seconds
    float end = 0;     // the intensity set last
    ENG_FIELDS(isOperation, OneSky, sky, end)

    void Awake() override;
    void FixedUpdate() override;

    // Starts the cycle; when it runs, stops it back at the start of the day in full light.
    void Open();
    // Stops the cycle in full light, keeping the time of day.
    void Off();

    ENG_METHODS(Open, Off)

private:
    eng::Light* SunLight() const;
    void SetIntensity(float value);
    // The light and sky for a step that began at `s` and ends at `sky`.
    void Shade(float s);
    void DimSky() const;
};
