/*
 * Runs a boat trip as a small state machine on Type, with isSail as the switch that lets
 * FixedUpdate move the boat. GoSail and BackSail pick the target in Gop, set Type and board the
 * player through UpCh; FixedUpdate then steers until Stopped ends the leg. Only the return leg
 * calls DowCh, so between the two legs the player stays a child of the boat.
 */
#include "world/SailAi.h"

#include <glm/geometric.hpp>

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(SailAi)

namespace {

eng::Object* Figure() {
    return UiManager::_Instance ? UiManager::_Instance->player.get() : nullptr;
}

void SetHud(bool shown) {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->IsSleep(shown ? 0 : 1);
}

}  // namespace

void SailAi::Start() {
    isSail = false;
    myRig = GetComponent<eng::Rigidbody>();
    Op = gameObject()->position();
    Endp = {10, 2, 10};
    Backp = {30, 2, 30};
    SailSpeed = 5;
    Type = 1;
}

void SailAi::GoSail() {
    Gop = Endp;
    Type = 2;
    // Type has to be set before this call, because UpCh reads it to choose the seat.
    UpCh();
    SetHud(false);
    isSail = true;
}

void SailAi::BackSail() {
    // The return leg starts from Backp wherever the outward leg ended, and Op was stored in Start.
    gameObject()->SetPosition(Backp);
    Gop = Op;
    Type = 3;
    UpCh();
    isSail = true;
}

void SailAi::UpCh() {
    SetCollider(false);
    if (eng::Object* figure = Figure()) {
        figure->SetParent(gameObject(), false);
        figure->SetLocalPosition(kSeat);
        figure->SetLocalEulerAngles({0, 0, 0});
        // Holds only until the next FixedUpdate, which puts the figure back on kSeat.
        if (Type == 3) figure->SetLocalPosition({0, 2, 0});
    }
    ShowDoor(true);
    Pet();
}

// The pet stays the slot's; its figure waits out of sight until the player is set down.
void SailAi::Pet() {
    UiManager* hub = UiManager::_Instance.get();
    if (hub && hub->Pet) hub->Pet->SetActive(false);
}

void SailAi::DowCh() {
    if (eng::Object* figure = Figure()) figure->SetParent(nullptr, true);
    ShowDoor(false);
    SetCollider(true);
    UiManager* hub = UiManager::_Instance.get();
    if (hub && hub->Pet) hub->Pet->SetActive(true);
}

void SailAi::FixedUpdate() {
    if (!isSail) return;
    eng::Object& self = *gameObject();
    const float dt = eng::Time::fixedDeltaTime();
    self.LookAt(Gop);
    if (myRig) myRig->freezeRotation = true;
    const glm::vec3 to = Gop - self.position();
    const float left = glm::length(to);
    const float step = SailSpeed * dt;
    // Landing exactly on Gop when it is within one step prevents overshoot and also keeps a zero
    // distance out of the division. At speed 5 and a 0.02 s step, the boat moves 0.1 a step.
    self.SetPosition(left <= step ? Gop : self.position() + to / left * step);
    // The parent check leaves the figure alone once something else has taken it off the boat.
    if (eng::Object* figure = Figure(); figure && figure->parent() == &self)
        figure->SetLocalPosition(kSeat);
    // The shrink compounds: a 0.02 s step multiplies the scale by 0.997, until x is down to
    // kSmallest.
    if (self.localScale().x > kSmallest) self.SetLocalScale(self.localScale() * (1 - kShrink * dt));
    if (glm::length(Gop - self.position()) < kArrival) Stopped();
}

void SailAi::Stopped() {
    if (Type == 3) {
        Type = 1;
        DowCh();
        isSail = false;
    } else if (Type == 2) {
        isSail = false;  // the player stays aboard out there
    } else {
        return;
    }
    SetHud(true);
}

void SailAi::SetCollider(bool on) {
    if (auto* box = GetComponent<eng::BoxCollider>()) box->SetEnabled(on);
}

void SailAi::ShowDoor(bool shown) {
    if (eng::Object* door = gameObject()->Find("Door")) door->SetActive(shown);
}
