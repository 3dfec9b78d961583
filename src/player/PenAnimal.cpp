/*
 * Runs a pen animal as a state machine on Zt, one fixed step at a time, and keeps the production
 * part of it in the pen's building record. The first step that finds the record turns its saved
 * state into a starting Zt; after that wandering, the run home and the countdown hand over by
 * changing Zt. OpenLay begins a production, ReturnStep starts the countdown on arrival, and
 * Storage writes the outcome and lays the product. LayEgg raises isEgg, and WatchProduct then
 * reads an empty product anchor as the product being taken. Start has to find both anchors before
 * any step does anything.
 */
#include "player/PenAnimal.h"

#include <cmath>

#include "guests/VehicleSteps.h"
#include "platform/anim/Animator.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/Object.h"
#include "player/ObjectControlManager.h"
#include "shell/DataManager.h"
#include "shell/UiManager.h"
#include "shell/save/Architecture.h"
#include "shell/save/Data.h"
#include "world/SpawnTools.h"

namespace {

float StepLength() {
    return eng::Time::fixedDeltaTime();
}

bool IsFigure(const eng::Object& o) {
    return o.tag() == "Role" && o.name() == "Player";
}

}  // namespace

// A double is needed: the count is above 6e10, where a float can only move in steps of 4096
// seconds. Without a running engine a fresh clock is read instead.
double PenAnimal::Now() {
    const eng::DateTime utc = eng::Engine::CurrentOrNull() ? eng::Engine::Current().clock().NowUtc()
                                                           : eng::Clock().NowUtc();
    return double(utc.UtcTicks()) / double(eng::DateTime::kTicksPerSecond);
}

void PenAnimal::Start() {
    isJC = false;
    eng::Object* dw = gameObject()->parent();
    // Build has to be set before FindAnchors, which searches under the pen. With no grandparent it
    // is null, and Matches then accepts no record.
    Build = dw ? dw->parent() : nullptr;
    FindAnchors();
    anchored_ = Home() && ProductPlace();
    if (!anchored_)
        eng::Log::Debug("pen animal " + gameObject()->name() + " has no home in its pen");
    // With the target underfoot, the first Move finds it reached and picks a fresh leg.
    End = gameObject()->position();
    Number = 1;
    iskeepTiem = true;
    Ztime = 30;
    WorkRange = 3;
    Zt = kWaiting;
    isBackH = istalk = isRest = isEgg = false;
    Times = 0;
    KeepProduct(nullptr);
    RestTime = kRestSeconds;
    MakeTime = 30;
}

eng::Animator* PenAnimal::Ani() const {
    return gameObject()->GetComponent<eng::Animator>();
}

void PenAnimal::SetSpeed(float value) {
    if (eng::Animator* ani = Ani()) ani->SetFloat("speed", value);
}

void PenAnimal::SetLay(bool on) {
    if (eng::Animator* ani = Ani()) ani->SetBool("lay", on);
}

void PenAnimal::SetCollider(bool on) {
    if (auto* capsule = gameObject()->GetComponent<eng::CapsuleCollider>()) capsule->SetEnabled(on);
}

// --- the pen's record
bool PenAnimal::Matches(const ::Architecture& record) const {
    const eng::Object* pen = Build.get();
    const auto* unit = pen ? pen->GetComponent<ObjectControlManager>() : nullptr;
    const eng::Object* frame = pen ? pen->parent() : nullptr;
    if (!unit || !frame) return false;
    // Compared without tolerance, so moving the frame without rewriting the record cuts the animal
    // off from its production state.
    const glm::vec3 at = frame->position();
    return record.ID == unit->Id && record.x == at.x && record.y == at.y && record.z == at.z;
}

// The pointers lead into the player's list itself, so writes through them change the saved data;
// use them before buildings are added or removed. Without a hub or player data the result is
// empty.
std::vector<::Architecture*> PenAnimal::Records() const {
    std::vector<::Architecture*> out;
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) return out;
    for (::Architecture& record : hub->playerdata->PlayerArchitecture)
        if (Matches(record)) out.push_back(&record);
    return out;
}

::Architecture* PenAnimal::FirstRecord() const {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) return nullptr;
    for (::Architecture& record : hub->playerdata->PlayerArchitecture)
        if (Matches(record)) return &record;
    return nullptr;
}

// --- the fixed step
void PenAnimal::FixedUpdate() {
    if (!anchored_) return;  // a pen without its anchors: the animal stands still
    // Tried again each step until a record turns up; Zt starts as kWaiting, which matches no
    // branch below.
    if (!isJC) TakeUpRecord();
    if (Zt == kWandering || Zt == kProductOut) WanderStep();
    if (Zt == kReturning) ReturnStep();
    // ReturnStep may have cleared iskeepTiem just above, so the countdown can lose its first step
    // in the same call.
    if (!iskeepTiem) CountDown();
    WatchProduct();
}

void PenAnimal::TakeUpRecord() {
    ::Architecture* record = FirstRecord();
    if (!record) return;
    isJC = true;
    if (record->isManufacture == kProducing) {
        Zt = kLying;
        SetCollider(false);
        LieDown();
        // Comes last because it may undo the lying: if the production time has already run out, it
        // turns the collider back on, gets the animal up and lays the product.
        CurrentTime(Now());
    } else if (record->isManufacture == kReady) {
        Zt = kProductOut;
        SetSpeed(kWander);
        LayEgg(record->MakingObj);
    } else {
        Zt = kWandering;
        SetSpeed(kWander);
    }
}

void PenAnimal::WanderStep() {
    // Tested before the rest, so RestTime does not run down while the figure stands by.
    if (istalk) {
        UiManager* hub = UiManager::_Instance.get();
        if (eng::Object* figure = hub ? hub->player.get() : nullptr)
            VehicleSteps::Face(*gameObject(),
                               VehicleSteps::AtOwnHeight(*gameObject(), figure->position()));
        return;
    }
    if (!isRest) return Move();
    SetSpeed(0);
    RestTime -= StepLength();
    if (RestTime >= 0) return;
    isRest = false;
    Times = 0;
    RestTime = kRestSeconds;
    SetSpeed(kWander);
}

void PenAnimal::ReturnStep() {
    MoveH();
    eng::Object* home = Home();
    // The distance includes height, while MoveH keeps the animal's own, so the home anchor must
    // lie within kArrived of that height.
    if (!isBackH || !home || glm::distance(gameObject()->position(), home->position()) >= kArrived)
        return;
    isBackH = false;
    ::Architecture* record = FirstRecord();
    if (!record) return;  // it stays at home, still returning, until something else happens
    LieDown();
    record->isManufacture = kProducing;
    // Storage already stamped UpTime at feeding; stamping it again on arrival leaves out the run,
    // so the full MakeTime counts from lying down.
    record->UpTime = Now();
    record->MakingTime = MakeTime;
    record->MakingObj = str;
    record->MakingNumberObj = Number;
    Zt = kLying;
    iskeepTiem = false;
    Ztime = float(MakeTime);
}

void PenAnimal::CountDown() {
    Ztime -= StepLength();
    if (Ztime > 0) return;
    Zt = kProductOut;
    iskeepTiem = true;
    SetCollider(true);
    SetLay(false);
    SetSpeed(kWander);
    // Marks the record ready and lays the product through LayEgg; with no matching record neither
    // happens, though the animal is already up.
    Storage(kOrderReady);
}

void PenAnimal::WatchProduct() {
    eng::Object* place = ProductPlace();
    // The anchor is also empty before anything is laid, so only isEgg makes emptiness mean that
    // the product was taken.
    if (!isEgg || !place || !place->children().empty()) return;
    Storage(kOrderIdle);
    isEgg = false;
}

void PenAnimal::LieDown() {
    if (eng::Object* home = Home()) {
        gameObject()->SetPosition(home->position());
        gameObject()->SetRotation(home->rotation());
    }
    SetSpeed(0);
    SetLay(true);
}

// --- movement
void PenAnimal::Move() {
    eng::Object& self = *gameObject();
    const glm::vec3 at = self.position();
    eng::Object* home = Home();
    // Beyond the leash the target is set anew each step, 5 units towards home. Once back within 10
    // units the animal walks on to the last such target, roughly 5 units from home, before it
    // draws a random leg. These corrections do not count towards a rest.
    if (home && glm::distance(at, home->position()) > kLeash) {
        const glm::vec3 back = glm::normalize(home->position() - at);
        End = at + kLeg * back;
        End.y = at.y;
    } else if (glm::distance(at, End) < kArrived) {
        eng::Random& random = eng::Random::Shared();
        float rx = random.Range(-1.0f, 1.0f);
        const float rz = random.Range(-1.0f, 1.0f);
        // Normalizing a zero vector would fill End with NaN. A draw along (0.6, 0, 0.8) gives a
        // leg of (3, 0, 4).
        if (rx == 0 && rz == 0) rx = 0.01f;
        End = at + kLeg * glm::normalize(glm::vec3(rx, 0, rz));
        CountLegOrBump();
    }
    VehicleSteps::Face(self, End);
    VehicleSteps::StepToward(self, End, WalkSpeed * StepLength());
}

void PenAnimal::MoveH() {
    eng::Object* home = Home();
    if (!home) return;
    eng::Object& self = *gameObject();
    mb = {home->position().x, self.position().y, home->position().z};
    VehicleSteps::Face(self, mb);
    VehicleSteps::StepToward(self, mb, RunSpeed * StepLength());
}

void PenAnimal::CountLegOrBump() {
    Times += 1;
    // The sixth call makes Times 6, which is over 5. The target just chosen stays in End and is
    // walked to after the rest.
    if (Times > kLegsBeforeRest) isRest = true;
}

// --- contacts
void PenAnimal::OnTriggerEnter(eng::Collider* other) {
    eng::Object* o = other ? other->object() : nullptr;
    if (!o || !Reacts()) return;
    if (IsFigure(*o)) {
        istalk = true;
        SetSpeed(0);
        return;
    }
    if (o->tag() == "Role") return;
    // Turned aside: a leg to the right, the right-hand direction scaled down by the height the
    // animal stands at, as the pen's animals always turned.
    eng::Object& self = *gameObject();
    const glm::vec3 at = self.position();
    const glm::vec3 right = self.right();
    const glm::vec3 side(right.x, at.y, right.z);
    // At height 0 a right of (1, 0, 0) gives the full 5 units sideways; at height 1 the vector (1,
    // 1, 0) leaves about 3.54.
    const glm::vec3 d = glm::length(side) > 0 ? kLeg * glm::normalize(side) : glm::vec3(0);
    End = {at.x + d.x, kBumpHeight, at.z + d.z};
    VehicleSteps::Face(self, End);
    CountLegOrBump();
}

void PenAnimal::OnTriggerExit(eng::Collider* other) {
    eng::Object* o = other ? other->object() : nullptr;
    if (!o || !Reacts() || !IsFigure(*o)) return;
    istalk = false;
    SetSpeed(kWander);
}

// --- production
void PenAnimal::OpenLay() {
    Zt = kReturning;
    SetCollider(false);
    isRest = false;
    // With Zt at kReturning, OnTriggerExit ignores the figure leaving, so istalk must be cleared
    // here or the animal would still be facing the figure when it next wanders.
    istalk = false;
    Times = 0;
    isBackH = true;
    RestTime = kRestSeconds;
    SetSpeed(kRun);
    Storage(kOrderProducing);
}

void PenAnimal::Storage(int order) {
    for (::Architecture* record : Records()) {
        if (order == kOrderReady) {
            record->isManufacture = kReady;
            record->MakingObj = str;
            record->MakingNumberObj = Number;
            LayEgg(str);
            Zt = kProductOut;
        } else if (order == kOrderProducing) {
            record->isManufacture = kProducing;
            record->UpTime = Now();
            record->MakingTime = MakeTime;
            record->MakingObj = str;
            record->MakingNumberObj = Number;
        } else {
            record->isManufacture = kIdle;
            record->MakingObj = 0;
            record->MakingNumberObj = 0;
            Zt = kWandering;
        }
    }
}

void PenAnimal::CurrentTime(double t) {
    for (::Architecture* record : Records()) {
        // With UpTime 1000 and MakingTime 30, a t of 1012.7 leaves 30 - 12 = 18 seconds, since
        // only whole elapsed seconds are taken off. From 1030 on the product is laid at once.
        const double elapsed = t - record->UpTime;
        if (elapsed >= record->MakingTime) {
            Zt = kProductOut;
            iskeepTiem = true;
            SetCollider(true);
            SetSpeed(kWander);
            SetLay(false);
            LayEgg(record->MakingObj);
        } else {
            Ztime = float(record->MakingTime - std::trunc(elapsed));
            iskeepTiem = false;
        }
    }
}

void PenAnimal::LayEgg(int n) {
    eng::Object* place = ProductPlace();
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* product = nullptr;
    if (place && hub && eng::InRange(DataManager::_Instance->worldnpc, n))
        product = Tools::GenerateTWO(0, n, place->position(), 0, 0, 0, hub->WeaponRig,
                                     hub->WeaponLeft, hub->BackObj, 0);
    if (product) {
        product->SetName(ProductName());
        product->SetParent(place, false);
        product->SetLocalPosition(glm::vec3(0));
    } else {
        // With nothing laid the empty anchor sets the pen idle at the next step, so the animal
        // can be fed again.
        eng::Log::Debug("pen product " + std::to_string(n) + " cannot be made");
    }
    KeepProduct(product);
    isEgg = true;
}
