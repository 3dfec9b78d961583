/*
 * Drives one guest car through its visit as a state machine stepped by FixedUpdate. The spawner
 * calls PosDo and Init and then sets st to 1; the entry route ends in DoThing, which either claims
 * a parking spot or sends the car away. A claimed spot leads through the approach point into the
 * bay, where the driver is let out and payments run until UpCar is called. Leaving passes the same
 * approach point, frees the spot and ends with the car destroying itself.
 */
#include "guests/ShopCar.h"

#include <algorithm>

#include "guests/CarPark.h"
#include "guests/CoinTools.h"
#include "guests/GuestParts.h"
#include "guests/ShopDeal.h"
#include "guests/VehicleSteps.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(ShopCar)

namespace {

constexpr float kReach = 0.2f;
constexpr float kPayEvery = 25;
constexpr int kCapLine = 55;  // Language position: no room for the car

// Route numbers start at 1, so type 4 reads routes[3]. An unknown type gives an empty route, and
// MoveInto then goes straight to the parking decision where the car stands.
const std::vector<glm::vec3>& Route(int type) {
    static const std::vector<glm::vec3> none;
    static const std::vector<glm::vec3> routes[] = {
        {{165, 2, 91.5f}},
        {{153, 2, 109}, {163, 2, 109}, {163, 2, 91.5f}},
        {{153, 2, 75}, {163, 2, 75}, {163, 2, 91.5f}},
        {{175, 1, 108},
         {175, 2, 105.5f},
         {175, 2, 105},
         {172, 2, 105},
         {172, 2, 91.5f},
         {163, 2, 91.5f}},
        {{163, 2, 107}, {163, 2, 91.5f}},
        {{177.5f, 3, 77},
         {177.5f, 2.5f, 77},
         {175.5f, 2.5f, 77},
         {174.5f, 2, 77},
         {164, 2, 77},
         {164, 2, 91.5f}},
    };
    if (type < 1 || type > 6) return none;
    return routes[type - 1];
}

}  // namespace

void ShopCar::PosDo(int type) {
    IntoPos = Route(type);
    SetAnimSpeed(speed);
}

void ShopCar::Init() {
    // Leaving takes two legs: Endo at x 168 first, then End at x 186, where the car is destroyed.
    End = {186, 2, 92};
    Endo = {168, 2, 92.5f};
    SetAnimSpeed(speed);
}

void ShopCar::FixedUpdate() {
    switch (st) {
        case 1:
            MoveInto();
            break;
        case 2:
            MoveT();
            break;
        case 3:
            MoveP();
            break;
        case 4:
            Parked();
            break;
        case 5:
            MoveG();
            break;
        case 6:
            GoOut();
            break;
        default:
            break;
    }
}

bool ShopCar::DriveTo(const glm::vec3& target, bool level) {
    eng::Object& car = *gameObject();
    // A level look aims at the target's x and z from the car's own height, so the car does not
    // tilt where route points differ in height.
    VehicleSteps::Face(car, level ? VehicleSteps::AtOwnHeight(car, target) : target);
    VehicleSteps::StepToward(car, target, Speed * eng::Time::fixedDeltaTime());
    // Arrival is tested after the step. At a fixed step of 0.02 s the car moves at most 3 * 0.02 =
    // 0.06, well inside the 0.2 reach, so it cannot jump past a point unnoticed.
    return VehicleSteps::Distance(car, target) < kReach;
}

void ShopCar::MoveInto() {
    if (Intoindex < static_cast<int>(IntoPos.size())) {
        if (!DriveTo(IntoPos[size_t(Intoindex)], true)) return;
        // Only the last point falls through to the snap and the decision; earlier ones just
        // advance the index.
        if (++Intoindex < static_cast<int>(IntoPos.size())) return;
        gameObject()->SetPosition(IntoPos.back());
    }
    SetAnimSpeed(0);
    DoThing();
}

void ShopCar::DoThing() {
    const ::Archive* record = GuestParts::Record();
    // A missing save record counts as a full car park. With MCar 4, a car arriving at NCar 4
    // leaves and one arriving at NCar 3 goes on.
    if (!record || record->NCar >= record->MCar) return DriveAway();
    // With no guest room built the driver would only be turned back at the door: the car does
    // not stop (and pays nothing) where nobody can stay.
    if (!ShopDeal::RoomStands()) return DriveAway();
    FindCarp();
    // With the count below the cap but every spot held, the car drives on as at the cap.
    if (CarPid == 0) return DriveAway();
    SetAnimSpeed(speed);
    st = 2;
}

// Called before a spot is held, so there is nothing to free. Setting goty to 1 makes GoOut begin
// with Endo.
void ShopCar::DriveAway() {
    Tools::HinSpeakPanel(gameObject(), kCapLine);
    SetAnimSpeed(speed);
    goty = 1;
    st = 6;
}

void ShopCar::FindCarp() {
    ::Data* slot = GuestParts::Slot();
    ::Archive* record = GuestParts::Record();
    if (!slot || !record) return;
    CarPid = CarPark::Take(*slot);
    if (CarPid <= 0) return;
    // Counted only once a spot is really taken; Lev makes the matching decrease.
    record->NCar += 1;
    for (const ::MapPron& row : DataManager::_Instance->mappron) {
        if (row.Id != CarPid) continue;
        // Spot 5 gives mtt 1 and a yaw of 270 in MoveT; spot 6 gives mtt 0 and a yaw of 90.
        mtt = row.Id < 6 ? 1 : 0;
        CarP = {row.PositionX, row.PositionY, row.PositionZ};
        CarPT = {row.RotationX, row.RotationY, row.RotationZ};  // a point, not angles
        return;
    }
}

void ShopCar::MoveT() {
    if (!DriveTo(CarPT, false)) return;
    gameObject()->SetPosition(CarPT);
    gameObject()->SetEulerAngles({0, mtt == 1 ? 270.0f : 90.0f, 0});
    st = 3;
}

void ShopCar::MoveP() {
    if (!DriveTo(CarP, false)) return;
    SetAnimSpeed(0);
    DoNpc();
    st = 4;
}

void ShopCar::DoNpc() {
    if (Npc) Npc->SetActive(false);
    // The driver walks as a separate guest object made at the approach point, while the seated
    // figure is merely hidden so that UpCar can show it again.
    ShopDeal::NpcCar(NpcID, gameObject(), CarPT);
}

void ShopCar::Parked() {
    // PcTime starts at 0, so the first payment falls on the first parked step and later ones
    // follow every 25 s.
    PcTime -= eng::Time::fixedDeltaTime();
    if (PcTime >= 0) return;
    PcTime = kPayEvery;
    UpBo();
}

void ShopCar::UpBo() {
    const ::Archive* record = GuestParts::Record();
    if (!record) return;
    // A fifth of the guest payment, fraction dropped: Mbo 52 pays 10.
    const int64_t amount = record->Mbo / 5;
    Tools::BoNShow(amount);
    GuestParts::FloatText(*gameObject(), Tools::Xians(amount));
}

void ShopCar::UpCar() {
    if (Npc) {
        Npc->SetActive(true);
        if (auto* animator = Npc->GetComponent<eng::Animator>()) animator->SetBool("Ride", true);
    }
    PcTime = kPayEvery;
    SetAnimSpeed(speed);
    st = 5;
}

void ShopCar::MoveG() {
    if (!DriveTo(CarPT, false)) return;
    // The spot is freed only here, back at the approach point, so no other car is given it while
    // this one is still pulling out.
    Lev();
    goty = 1;
    st = 6;
}

void ShopCar::Lev() {
    ::Data* slot = GuestParts::Slot();
    ::Archive* record = GuestParts::Record();
    if (!slot || !record || CarPid <= 0) return;
    // The count falls only if the spot was really released, and never below 0. Clearing CarPid
    // afterwards makes a second call harmless.
    if (CarPark::Free(*slot, CarPid)) record->NCar = std::max(0, record->NCar - 1);
    CarPid = 0;
}

void ShopCar::GoOut() {
    if (goty == 1) {
        if (DriveTo(Endo, false)) goty = 0;
        return;
    }
    if (!DriveTo(End, false)) return;
    SetAnimSpeed(0);
    eng::Destroy(gameObject());
}

void ShopCar::SetAnimSpeed(float value) {
    GuestParts::SetSpeed(*gameObject(), value);
}
