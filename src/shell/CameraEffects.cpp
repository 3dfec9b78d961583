/*
 * Sets all the switches on each call, so nothing of an earlier setting remains; Main gives the one
 * shared set.
 */
#include "shell/CameraEffects.h"

void CameraEffects::ApplySetting(int eff) {
    tonemapping = false;
    antialiasing = false;
    depthOfField = false;
    vignette = true;
    edgeDetection = true;
    // With 0 only vignette and edge detection are on; with 1, or any other value, four more join
    // them.
    const bool rich = eff != 0;
    colorCorrectionCurves = rich;
    bloom = rich;
    ambientObscurance = rich;
    globalFog = rich;
}

CameraEffects& CameraEffects::Main() {
    static CameraEffects effects;
    return effects;
}
