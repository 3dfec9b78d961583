#pragma once
// What the two follow cameras share: the offset from the player figure and the rectangle of the
// map inside which the followed point is kept.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class FollowCamera : public eng::Script {
    ENG_SCRIPT(FollowCamera, eng::Script)
public:
    glm::vec3 pos{0.0f};  // the camera's offset from the figure
    float MapX = 80, MapZ = 80;
    float Lpx = 0, Lox = 0, Lpz = 0, Loz = 0;  // lower and upper bounds of the followed x, z

    // The far bounds measured from the map's far edges.
    void fanwei();
    ENG_FIELDS(MapX, MapZ, Lpx, Lox, Lpz, Loz)

protected:
    static eng::Object* Figure();
    // The map's size, the place over the figure (`side` is the diagonal offset of a camera not
    // named "Camera", `lift` the height over the figure's y or over 0), then the bounds.
    void SetUp(float side, bool liftFromFigure);
    // The figure's point kept inside the bounds (bounds given the wrong way round are swapped).
    glm::vec3 Clamped(const glm::vec3& at) const;
};
