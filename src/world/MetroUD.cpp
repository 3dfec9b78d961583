/*
 * Runs a ride as a state machine: FixedUpdate moves the figure or the train by isMo, and isGo
 * tells the door callbacks which half of the ride they belong to. Departure goes UpMet, KaiOK,
 * ToSet, GuanOK, GoMet, GoMap; arrival goes StopMet, MetStop, KaiOK, ToSta, GuanOK, EndRide.
 * Between the two the scene may change, so toMID and onMet in the player's record carry the ride
 * across. Each moving step sets isMo to 0 when it ends, and the train then waits for the door
 * clip.
 */
#include "world/MetroUD.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "home/BuildAi.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Registry.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"
#include "world/TravelTools.h"

ENG_REGISTER(MetroUD)

namespace {

const DataManager& Tables() {
    return *DataManager::_Instance;
}

::Archive* Record() {
    // Null without a hub or a loaded record, so every caller has to test the result.
    UiManager* hub = UiManager::_Instance.get();
    return hub && hub->playerdata ? &hub->PlayerRecord() : nullptr;
}

void Freeze(eng::Rigidbody* body, bool position, bool rotation) {
    if (!body) return;
    body->freezePosition = position;
    body->freezeRotation = rotation;
}

void HideHud() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Back();
}

// The points keep the order of the table rows, which is the order the train runs them in; an
// unknown route gives an empty list.
std::vector<glm::vec3> WayPoints(int routeId) {
    std::vector<glm::vec3> points;
    for (const ::InnWay& way : Tables().innway)
        if (way.Id == routeId) points.emplace_back(way.WayX, way.WayY, way.WayZ);
    return points;
}

// The turn's sign by where the train stands from its target: the departure and arrival tables
// are mirror images.
float TurnSign(const glm::vec3& from, const glm::vec3& to, bool departing) {
    const float dx = from.x - to.x, dz = from.z - to.z;
    // On a shared axis Run goes straight and ignores the sign, so 1 is only a filler.
    if (dx == 0 || dz == 0) return 1;
    // From (0, 0) to (5, 5) both differences are -5, so s is -1: a departing train turns by -1, an
    // arriving one by +1.
    const float s = (dx < 0) == (dz < 0) ? -1.0f : 1.0f;
    return departing ? s : -s;
}

}  // namespace

void MetroUD::Init() {
    // The made position is the train's resting place: an arrival ends on it, a restarted or
    // fruitless ride returns to it, and the figure's walk out is measured from it.
    P = gameObject()->position();
    if (TakesTheRide()) {
        UiManager::_Instance->Met = gameObject();
        Xund();
        // StopMet puts the train on Positions[0], so the first target is point 1, in step with
        // InPosN = 1 below.
        if (Positions.size() > 1) TcP = Positions[1];
        if (!LeavePositions.empty()) FcP = LeavePositions[0];
    }
    rig = GetComponent<eng::Rigidbody>();
    isGo = 0;
    isMo = 0;
    hang = gameObject()->Find("hang_huoche01");
    Ani = GetComponent<eng::Animator>();
    PR = gameObject()->localEulerAngles();
    InPosN = 1;
    OutPosN = 0;
}

// Every station of every map stands in each scene: of those made during a ride, the one whose
// slot belongs to the ride's destination brings the figure in.
bool MetroUD::TakesTheRide() const {
    // BuildAi's ReBuildId leads to the slot row, whose ConID is compared with the ride's toMID. A
    // missing record, component or row means no.
    const ::Archive* record = Record();
    if (!record || record->onMet != 1) return false;
    const auto* build = GetComponent<BuildAi>();
    const ::MapReB* slot = build ? Rows::FindById(Tables().mapreb, build->ReBuildId) : nullptr;
    return slot && slot->ConID == record->toMID;
}

void MetroUD::Route(int id) {
    eng::Log::Debug(std::to_string(id));
    const ::Convey* row = Rows::FindById(Tables().convey, id);
    if (!row) return;
    Positions = WayPoints(row->InId);
    LeavePositions = WayPoints(row->OutId);
    // A start value only: Init and UpMet set FcP to the first point right after the route is
    // loaded.
    if (!LeavePositions.empty()) FcP = LeavePositions.back();
}

void MetroUD::Xund() {
    if (const ::Archive* record = Record()) Route(record->toMID);
}

void MetroUD::Xundp() {
    Route(cid);
}

// Starts boarding. The caller must have set cid to the destination first, since Xundp loads the
// route from it and GoMap later travels to it.
void MetroUD::UpMet() {
    Xundp();
    if (Positions.size() > 1) TcP = Positions[1];
    if (!LeavePositions.empty()) FcP = LeavePositions[0];
    // The seat's capsule stays off while the figure walks onto it; GuanOK turns it on again once
    // the doors have shut.
    if (auto* seat = hang ? hang->GetComponent<eng::CapsuleCollider>() : nullptr)
        seat->SetEnabled(false);
    isGo = 1;
    Ani = GetComponent<eng::Animator>();
    Door(1);
    player = UiManager::_Instance ? UiManager::_Instance->player.get() : nullptr;
    Prig = player ? player->GetComponent<eng::Rigidbody>() : nullptr;
}

void MetroUD::StopMet(int MapId) {
    UiManager* hub = UiManager::_Instance.get();
    const ::Archive* record = Record();
    // The first clip of every station fires this; only the train on a ride answers.
    if (!hub || !record || record->onMet != 1 || hub->Met.get() != gameObject()) return;
    HideHud();
    player = hub->player.get();
    // The figure is seated in the hang object again, so it moves with the train from here on.
    if (player && hang) {
        player->SetParent(hang.get(), false);
        player->SetLocalPosition({0, 0, 0});
        player->SetLocalEulerAngles({0, 0, 0});
    }
    const ::Convey* row = Rows::FindById(Tables().convey, record->toMID);
    if (!row) return;
    // In the destination's own map the train jumps to the start of its arrival points and runs in.
    // In another map, or with no arrival points, it goes back to its place and departs again.
    if (MapId == row->MapId && !Positions.empty()) {
        SetColliders(false);
        gameObject()->SetPosition(Positions[0]);
        isMo = 3;
        return;
    }
    eng::Log::Debug("继续发车");
    gameObject()->SetPosition(P);
    cid = record->toMID;  // a restart rides on to the ride's own destination
    isMo = 2;
}

// The doors stand open. When boarding, the figure starts its walk to the seat; on arrival it
// leaves the train and starts its walk out. In the other phases the call does nothing.
void MetroUD::KaiOK() {
    if (isGo == 1) {
        isMo = 1;
        SetFigureSpeed(1);
    } else if (isGo == 2) {
        if (player) player->SetParent(nullptr, true);
        // The ride is struck from the record before the walk out, so TakesTheRide and StopMet no
        // longer answer for it.
        if (::Archive* record = Record()) {
            record->toMID = 0;
            record->onMet = 0;
        }
        SetFigureSpeed(1);
        Prig = player ? player->GetComponent<eng::Rigidbody>() : nullptr;
        isMo = 4;
    }
}

// The doors are shut. After boarding the train departs; after the figure has left, the train goes
// idle, its colliders return and the ride ends.
void MetroUD::GuanOK() {
    if (isGo == 1) {
        Door(0);
        isMo = 2;
        if (auto* seat = hang ? hang->GetComponent<eng::CapsuleCollider>() : nullptr)
            seat->SetEnabled(true);
    } else if (isGo == 3) {
        Door(0);
        isGo = 0;
        isMo = 0;
        SetColliders(true);
        EndRide();
    }
}

void MetroUD::EndRide() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub) return;
    hub->InitMainPanel();
    hub->isWhetherAttack = true;
    auto* mover = player ? player->GetComponent<PlayerMoveAi>() : nullptr;
    // With a PlayerMoveAi the save goes through its StorageLocation, after its flag is cleared;
    // without one the account is saved directly.
    if (mover) {
        mover->isStorageLocation = false;
        mover->StorageLocation();
    } else {
        Tools::SaveAccountInPlay();
    }
}

void MetroUD::FixedUpdate() {
    switch (isMo) {
        case 1:
            ToSet();
            break;
        case 2:
            GoMet();
            break;
        case 3:
            MetStop();
            break;
        case 4:
            ToSta();
            break;
        default:
            break;
    }
}

bool MetroUD::Walk(const glm::vec3& target) {
    if (!player) return true;
    const glm::vec3 at = player->position();
    const glm::vec3 to = target - at;
    // Testing the distance first also keeps normalize below from getting a zero vector.
    if (glm::length(to) < kWalkArrival) return true;
    player->LookAt(target);
    Freeze(Prig.get(), false, true);
    player->SetPosition(at + glm::normalize(to) * kWalkSpeed * eng::Time::fixedDeltaTime());
    return glm::length(target - player->position()) < kWalkArrival;
}

void MetroUD::ToSet() {
    const glm::vec3 seat = hang ? hang->position() : gameObject()->position();
    // The target takes the figure's own height, so the walk stays level however high the seat is.
    const float y = player ? player->position().y : seat.y;
    Fx = {seat.x, y, seat.z};
    if (!Walk(Fx)) return;
    // The walk stops here, and the next move waits for GuanOK after the closing clip. Setting the
    // position to Fx covers the last stretch, under 0.1, that Walk leaves open.
    isMo = 0;
    if (player) player->SetPosition(Fx);
    Freeze(Prig.get(), true, true);
    SetFigureSpeed(0);
    InSet();
}

void MetroUD::ToSta() {
    const float y = player ? player->position().y : P.y;
    // The walk out ends 2 units along z from the train's place: with P at (10, 0, 20) the figure
    // goes to x 10, z 22.
    Fx = {P.x, y, P.z + 2};
    if (!Walk(Fx)) return;
    isMo = 0;
    if (player) player->SetPosition(Fx);
    Freeze(Prig.get(), true, true);
    SetFigureSpeed(0);
    InSta();
}

void MetroUD::InSet() {
    Door(2);
    if (player && hang) {
        player->SetParent(hang.get(), false);
        player->SetLocalPosition({0, 0, 0});
        player->SetLocalEulerAngles({0, 0, 0});
    }
}

void MetroUD::InSta() {
    isGo = 3;
    Door(2);
}

void MetroUD::GoMet() {
    if (LeavePositions.empty()) return;
    const float dt = eng::Time::fixedDeltaTime();
    // From its initial 2 the speed grows by 3 a second and reaches 10 after about 2.7 seconds. A
    // step may pass 10 slightly; the next one sets it to exactly 10.
    speedplot = speedplot < kTopSpeed ? speedplot + kAcceleration * dt : kTopSpeed;
    const glm::vec3 at = gameObject()->position();
    if (!Run(FcP, TurnSign(at, FcP, true))) return;
    // OutPosN is the index of the point just reached. With three points the train takes targets 0,
    // 1 and 2, and at 2 the test 3 >= 3 ends the run.
    if (OutPosN + 1 >= int(LeavePositions.size())) {
        isGo = 0;
        isMo = 0;
        Freeze(rig.get(), true, true);
        GoMap();
        return;
    }
    FcP = LeavePositions[size_t(++OutPosN)];
}

void MetroUD::MetStop() {
    if (Positions.empty()) return;
    const bool lastLeg = InPosN + 1 >= int(Positions.size());
    const glm::vec3 at = gameObject()->position();
    // On the last leg the speed equals the distance left, so the train brakes: 6 units away it
    // runs at 6, and the floor of 1 keeps it from creeping ever slower.
    speedplot = lastLeg ? std::clamp(glm::length(TcP - at), 1.0f, kTopSpeed) : kTopSpeed;
    if (!Run(TcP, TurnSign(at, TcP, false))) return;
    if (lastLeg) {
        isGo = 2;
        isMo = 0;
        Freeze(rig.get(), true, true);
        // The last way point need not be the station's place, so the train is set on P before the
        // doors open; the seated figure moves along as a child of hang.
        gameObject()->SetPosition(P);
        Door(1);
        return;
    }
    TcP = Positions[size_t(++InPosN)];
}

// Straight on where the train shares an axis with its target, else along an arc of radius 3.
bool MetroUD::Run(const glm::vec3& target, float turnSign) {
    eng::Object& self = *gameObject();
    const float dt = eng::Time::fixedDeltaTime();
    const glm::vec3 at = self.position();
    // The exact comparison works because each leg starts precisely on the previous way point, and
    // a straight run leaves the shared coordinate unchanged.
    if (at.x == target.x || at.z == target.z) {
        const glm::vec3 to = target - at;
        if (glm::length(to) > 0) {
            self.LookAt(target);
            self.SetPosition(at + glm::normalize(to) * speedplot * dt);
        }
        Freeze(rig.get(), false, true);
    } else {
        self.SetPosition(at + self.forward() * speedplot * dt);
        Freeze(rig.get(), false, false);
        // The angular speed on a circle is speed over radius, here turned into degrees: at speed
        // 10 and radius 3 it is about 191 degrees a second, times the step.
        const float degrees = turnSign * speedplot * 180 / kTurnRadius / 3.14f * dt;
        self.Rotate({0, degrees, 0});
        if (player) player->SetLocalEulerAngles({0, 0, 0});
    }
    if (glm::length(target - self.position()) >= kRunArrival) return false;
    // Landing on the point itself removes the gap of up to 0.5, so it does not carry over into the
    // next leg and its axis test.
    self.SetPosition(target);
    return true;
}

void MetroUD::GoMap() {
    ::Archive* record = Record();
    if (!record) return;
    // The ride is written down before the travel begins, because the stations made in the next
    // scene read it in TakesTheRide.
    record->toMID = cid;
    record->onMet = 1;
    if (Tools::MapCnto(cid) != Tools::TravelEnd::Here) return;
    // A ride within the open map has nowhere to arrive: it ends where it began.
    record->onMet = 0;
    record->toMID = 0;
    gameObject()->SetPosition(P);
    if (player) player->SetParent(nullptr, true);
    isGo = 0;
    isMo = 0;
    Door(0);
    SetColliders(true);
    EndRide();
}

void MetroUD::ReStop() {
    eng::Object& self = *gameObject();
    // Each call adds PRspeed degrees of yaw with pitch and roll at 0; within 5 degrees of the
    // starting yaw the full starting rotation is restored.
    const float yaw = self.localEulerAngles().y + PRspeed;
    self.SetEulerAngles({0, yaw, 0});
    if (std::abs(self.localEulerAngles().y - PR.y) < 5) self.SetEulerAngles(PR);
}

// Type 1 plays the opening that ends in KaiOK, 2 the closing that ends in GuanOK, and 0 is the
// resting state.
void MetroUD::Door(int type) {
    if (Ani) Ani->SetInteger("Type", type);
}

void MetroUD::SetFigureSpeed(float value) {
    // The figure's animator sits on its child "Body"; 1 is set for walking and 0 for standing.
    eng::Object* body = player ? player->Find("Body") : nullptr;
    if (auto* animator = body ? body->GetComponent<eng::Animator>() : nullptr)
        animator->SetFloat("Speed", value);
}

void MetroUD::SetColliders(bool on) {
    if (auto* seat = hang ? hang->GetComponent<eng::CapsuleCollider>() : nullptr)
        seat->SetEnabled(on);
    if (auto* box = GetComponent<eng::BoxCollider>()) box->SetEnabled(on);
}
