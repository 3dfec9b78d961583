/*
 * Flies a carrier through three phases, with Jd choosing the one that FixedUpdate runs. Init draws
 * the start, sets the approach and exit points and begins phase 1; each phase moves the object and
 * advances Jd itself once it is close enough to its target. With Jd at 0 nothing moves, so Init
 * has to come first.
 */
#include "guests/TuanMove.h"

#include <algorithm>

#include "guests/GuestParts.h"
#include "guests/ShopDeal.h"
#include "guests/VehicleSteps.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(TuanMove)

namespace {
constexpr const char* kCarried = "Bone_diaoqiao01/Bone_diaoqiao02/Bone_diaoqiao03/Npc";
constexpr int kArrivalLine = 45;  // Language position of the carrier's call

// One of three strips along the home's edges, then a point inside it.
glm::vec3 DrawStart() {
    GuestParts::Reseed();
    eng::Random& random = eng::Random::Shared();
    const int r = random.Range(1, 4);
    if (r == 1) return {float(random.Range(40, 160)), 10, float(random.Range(40, 50))};
    if (r == 2) return {float(random.Range(40, 160)), 10, float(random.Range(140, 150))};
    const float x = float(random.Range(30, 40));
    return {x, 10, float(random.Range(40, 150))};
}
}  // namespace

void TuanMove::Init() {
    Ap = DrawStart();
    Bp = {172, 10, 92};
    Dp = {200, 10, 92};
    gameObject()->SetPosition(Ap);
    Jd = 1;
    Speed = 20;
}

void TuanMove::FixedUpdate() {
    switch (Jd) {
        case 1:
            MoveInto();
            break;
        case 2:
            ToLuo();
            break;
        case 3:
            ToLev();
            break;
        default:
            break;
    }
}

void TuanMove::MoveTo(const glm::vec3& target) {
    VehicleSteps::StepToward(*gameObject(), target,
                             eng::Time::fixedDeltaTime() * Speed * VehicleSteps::kSpeedScale);
}

void TuanMove::MoveInto() {
    VehicleSteps::Face(*gameObject(), Bp);
    MoveTo(Bp);
    const float left = VehicleSteps::Distance(*gameObject(), Bp);
    if (left >= 3) {
        // Speed follows the distance left, so the flight slows as it nears Bp: 30 units out it
        // covers 45 a second, 4 units out only 6.
        Speed = std::max(left, 1.0f);
        return;
    }
    Tools::HinSpeakPanel(gameObject(), kArrivalLine);
    Cp = {172, -1.5f, 92};
    Speed = 2;
    Jd = 2;
}

void TuanMove::ToLuo() {
    // There is no Face here: the target lies almost straight below, and looking at it would tip
    // the carrier nose down.
    MoveTo(Cp);
    if (VehicleSteps::Distance(*gameObject(), Cp) >= 2) return;
    if (eng::Object* carried = gameObject()->Find(kCarried)) carried->SetActive(false);
    Jd = 3;
    Speed = 3;
    ShopDeal::AdpGo();
}

void TuanMove::ToLev() {
    VehicleSteps::Face(*gameObject(), Dp);
    MoveTo(Dp);
    if (VehicleSteps::Distance(*gameObject(), Dp) >= 1) {
        // Measured from the drop point, so the carrier leaves at 4.5 units a second and gains
        // speed as it gets farther away.
        Speed = std::max(VehicleSteps::Distance(*gameObject(), Cp), 3.0f);
        return;
    }
    Jd = 0;
    Speed = 1;
    eng::Destroy(gameObject());
}
