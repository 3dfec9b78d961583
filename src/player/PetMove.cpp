/*
 * Drives the gift animal through the states in `mo`, one handler per fixed step. Waiting and
 * approaching alternate as the camera rig moves away and is caught up with; a tap stops the
 * animal, Back sends it home, and arrival there stops it again and tells the parent's TipPet. Init
 * and Start both begin a visit in the waiting state with the collider on, and Start also records
 * the home point that later Init calls reuse.
 */
#include "player/PetMove.h"

#include <algorithm>

#include "guests/VehicleSteps.h"
#include "home/DiePanel/DiePanelCtrl.h"
#include "home/DiePanel/DiePanelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Registry.h"
#include "player/TipPet.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(PetMove)

namespace {

eng::Object* CameraRig() {
    UiManager* hub = UiManager::_Instance.get();
    return hub ? hub->MGC.get() : nullptr;
}

// The length of one step for a speed factor: factor 4 with a 0.02 s step gives 0.02 * 4 * 1.5 =
// 0.12 units.
float Step(float factor) {
    return eng::Time::fixedDeltaTime() * factor * PetMove::kPace;
}

}  // namespace

void PetMove::Init() {
    isRun = false;
    speed = 1;
    Spe = 1;
    player = CameraRig();
    RefreshCameraPoint();
    mo = kWaiting;
    // Not the world origin: in this home it lies off the map and under the ground, and an animal
    // sent there would come back from under the ground on every later visit.
    End = Home.value_or(glm::vec3(0.0f));
    SetCollider(true);
}

void PetMove::Start() {
    Spe = 1;
    player = CameraRig();
    RefreshCameraPoint();
    mo = kWaiting;
    // Taken before the first fixed step can move the animal, so it is the place where it stood in
    // the scene.
    End = gameObject()->position();
    Home = End;
    SetCollider(true);
    MyPet = gameObject()->Find("MyPet");
    Ani = MyPet ? MyPet->GetComponent<eng::Animator>() : nullptr;
}

void PetMove::FixedUpdate() {
    switch (mo) {
        case kWaiting:
            Wait();
            break;
        case kApproaching:
            Approach();
            break;
        case kLeaving:
            Leave();
            break;
        default:
            break;  // stopped
    }
}

void PetMove::Wait() {
    RefreshCameraPoint();
    // Mcp lies at the animal's own height, so this is the horizontal distance only.
    Spe = glm::distance(Mcp, gameObject()->position());
    if (Spe <= kNear) return;
    if (!isRun) {
        if (Ani) Ani->SetFloat("Speed", speed);
        isRun = true;
    }
    mo = kApproaching;
}

void PetMove::Approach() {
    eng::Object& animal = *gameObject();
    RefreshCameraPoint();
    Spe = glm::distance(Mcp, animal.position());
    VehicleSteps::Face(animal, Mcp);
    VehicleSteps::StepToward(animal, Mcp, Step(Spe));
    // Spe was measured before the step above. After arriving, the animal sets off again only
    // beyond kNear, so between 0.5 and 1.5 units it stays put instead of flickering between
    // running and standing.
    if (Spe < kArrived && isRun) {
        isRun = false;
        if (Ani) Ani->SetFloat("Speed", 0);
        mo = kWaiting;
        animal.SetPosition(Mcp);
        animal.SetEulerAngles({0, 90, 0});
        Tools::HinPanel(Tools::StrAt(kArrivalToast));
    }
}

void PetMove::Leave() {
    eng::Object& animal = *gameObject();
    VehicleSteps::Face(animal, VehicleSteps::AtOwnHeight(animal, End));
    // Mcp is not refreshed on the way back, so the factor grows with the distance from the last
    // camera point: 1 unit away it is held at 2, 8 away it is 8, and from 20 on it stays 20.
    Spe = std::clamp(glm::distance(Mcp, animal.position()), kLeaveSlowest, kLeaveFastest);
    VehicleSteps::StepToward(animal, End, Step(Spe));
    if (glm::distance(animal.position(), End) < kBackWithin) {
        // Set before the timer is told, so the next fixed step does not enter Leave again and
        // KOver is called once per walk back.
        mo = kStopped;
        if (eng::Object* holder = animal.parent())
            if (auto* timer = holder->GetComponent<TipPet>()) timer->KOver();
    }
}

void PetMove::OnPointerClick(const eng::PointerEvent&) {
    if (UiManager::_Instance && UiManager::_Instance->isBuild) return;  // taps place buildings
    auto* box = gameObject()->GetComponent<eng::BoxCollider>();
    if (box && !box->enabled()) return;  // tapped once this visit already
    // The disabled collider marks the visit as used; it comes on again in Init or Start.
    SetCollider(false);
    mo = kStopped;
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    hub->InitDiePanel();
    if (hub->DiePanelManager && hub->DiePanelManager->DiePanelctrl)
        hub->DiePanelManager->DiePanelctrl->Refresh(gameObject());
}

void PetMove::Back() {
    mo = kLeaving;
}

void PetMove::SetCollider(bool on) {
    if (auto* box = gameObject()->GetComponent<eng::BoxCollider>()) box->SetEnabled(on);
}

void PetMove::RefreshCameraPoint() {
    // Without a rig the previous point is kept.
    if (player) Mcp = VehicleSteps::AtOwnHeight(*gameObject(), player->position());
}
