#pragma once
// The image effects of the main camera, as switches. The hub sets them from the slot's settings;
// the window backend reads them when it draws.

class CameraEffects {
public:
    bool tonemapping = false;
    bool antialiasing = false;
    bool depthOfField = false;
    bool vignette = false;  // with chromatic aberration
    bool edgeDetection = false;
    bool colorCorrectionCurves = false;
    bool bloom = false;
    bool ambientObscurance = false;
    bool globalFog = false;

    // The effects the player chose: `eff` 0 is the plain look, anything else the rich one.
    void ApplySetting(int eff);

    static CameraEffects& Main();
};
