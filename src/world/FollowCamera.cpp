/*
 * Places a camera relative to the player figure and stores the offset and bounds that following it
 * needs. SetUp reads the map size first, because fanwei then measures the far bounds from it.
 */
#include "world/FollowCamera.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"

namespace {

constexpr float kHeight = 30;

float Between(float v, float a, float b) {
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

}  // namespace

eng::Object* FollowCamera::Figure() {
    return UiManager::_Instance ? UiManager::_Instance->player.get() : nullptr;
}

// Lox and Loz change from insets to coordinates: 10.5 on an 80-wide map becomes 69.5, and a second
// call would turn it back to 10.5.
void FollowCamera::fanwei() {
    Loz = MapZ - Loz;
    Lox = MapX - Lox;
}

void FollowCamera::SetUp(float side, bool liftFromFigure) {
    UiManager* hub = UiManager::_Instance.get();
    if (hub && hub->playerdata && DataManager::_Instance)
        if (const ::Map* map =
                Rows::FindById(DataManager::_Instance->map, hub->playerdata->MapId)) {
            MapX = float(map->MapX);
            MapZ = float(map->MapZ);
        }
    eng::Object* figure = Figure();
    // With no figure the offset stays as it was and the far bounds remain insets.
    if (!figure) return;
    const glm::vec3 f = figure->position();
    eng::Object& self = *gameObject();
    if (self.name() == "Camera") {
        self.SetPosition({f.x, kHeight, f.z});
        self.SetLocalEulerAngles({90, 225, 0});
    } else {
        self.SetLocalEulerAngles({55, 225, 0});
        self.SetPosition({f.x + side, (liftFromFigure ? f.y : 0) + kHeight, f.z + side});
    }
    pos = self.position() - f;
    fanwei();
}

glm::vec3 FollowCamera::Clamped(const glm::vec3& at) const {
    return {Between(at.x, Lpx, Lox), at.y, Between(at.z, Lpz, Loz)};
}
