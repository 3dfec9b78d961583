/*
 * Flies one cloud in two legs, first to P and then to End, and destroys it there. Reaching P
 * requests the next cloud from the layer.
 */
#include "world/YunFei.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "world/YunCeng.h"

ENG_REGISTER(YunFei)

void YunFei::Init(eng::Object* layer) {
    yc = layer;
    P = {145, 10, 92};
    End = {320, 10, 92};
    IsOk = 1;
}

void YunFei::Update() {
    if (IsOk == 1) {
        if (!FlyTo(P)) return;
        // Set before the request, so each cloud asks for just one successor.
        IsOk = 2;
        if (YunCeng* layer = yc ? yc->GetComponent<YunCeng>() : nullptr) layer->Next();
    } else if (IsOk == 2) {
        if (FlyTo(End)) eng::Destroy(gameObject());
    }
}

bool YunFei::FlyTo(const glm::vec3& goal) {
    const glm::vec3 at = gameObject()->position();
    const glm::vec3 way = goal - at;
    const float left = glm::length(way);
    const float step = kSpeed * eng::Time::deltaTime();
    // Landing on the goal when it is within one step prevents overshoot, and also avoids dividing
    // by a distance of 0.
    gameObject()->SetPosition(left <= step ? goal : at + way / left * step);
    return glm::length(goal - gameObject()->position()) < kArrival;
}
