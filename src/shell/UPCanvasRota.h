#pragma once
// A label or speech bubble over a world object: faces the camera, fades in its last second and
// removes itself when its time is up.

#include "platform/scene/Script.h"

class UPCanvasRota : public eng::Script {
    ENG_SCRIPT(UPCanvasRota, eng::Script)
public:
    float isTime = 2.0f;  // seconds left
    ENG_FIELDS(isTime)

    void LateUpdate() override;

private:
    void Fade();
};
