/*
 * Runs a family member's trips as a state machine in isMove: FixedUpdate walks the current route
 * or counts down the current stay, and the end of each picks the next step. Work goes out, waits
 * at kAway and comes back; leisure and bed go out, rest for kRest and come back, with HuiFu
 * freeing the saved record. GoWork, DoYule and GoSleep switch the NpcMoveAi walker off, and InHome
 * switches it on again. FamBnR does the seating once the body collider goes on at the seat.
 */
#include "guests/FamilyAi.h"

#include <string>

#include "guests/GuestParts.h"
#include "guests/NpcMoveAi.h"
#include "guests/VehicleSteps.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(FamilyAi)

std::vector<glm::vec3> FamilyAi::Route(int id) {
    // The points are walked in table order, so the order of the rows with this id is the path.
    std::vector<glm::vec3> points;
    for (const ::InnWay& row : DataManager::_Instance->innway)
        if (row.Id == id) points.emplace_back(row.WayX, row.WayY, row.WayZ);
    return points;
}

void FamilyAi::Init(int n) {
    if (n == 1)
        isMove = kAtWork;
    else if (n == 2)
        GoYule();
    else if (n == 3)
        GoSleep();
}

void FamilyAi::AddMarker(const char* resource) {
    eng::Object* mark = GuestParts::MakeCopy(resource);
    if (!mark) return;
    // CLBuff and QDbuff find the marker by this name.
    mark->SetName("Buff");
    mark->SetParent(gameObject(), false);
    mark->SetLocalPosition({0, 0.85f, 0});
}

void FamilyAi::SetWalker(bool on) {
    if (auto* walker = GetComponent<NpcMoveAi>()) walker->SetEnabled(on);
}

void FamilyAi::SetBodyCollider(bool on) {
    if (auto* body = GetComponent<eng::CapsuleCollider>()) body->SetEnabled(on);
}

void FamilyAi::StartWalking(int step) {
    GuestParts::SetSpeed(*gameObject(), 1.5f);
    index = 0;
    isMove = step;
}

void FamilyAi::GoWork() {
    if (WgL.empty()) WgL = Route(WgP);
    Tools::HinSpeakPanel(gameObject(), kWorkLine);
    SetWalker(false);
    StartWalking(kToWork);
}

void FamilyAi::GoHome() {
    AddMarker(kWorkMarker);
    // FixedUpdate moved the body to kAway for the stay, so the way back starts from a fixed point.
    gameObject()->SetPosition(kWorkReturn);
    if (WbL.empty()) WbL = Route(WbP);
    StartWalking(kFromWork);
}

void FamilyAi::GoYule() {
    // Clears the work marker left by GoHome before the new one is added.
    CLBuff();
    AddMarker(kYuleMarker);
    DoYule();
}

void FamilyAi::DoYule() {
    // Once the completed site holds the member's leisure building, later calls skip the check.
    // Until then the member tries again every kRest seconds through JcYL, which calls DoYule and
    // not GoYule, so no second marker is added.
    if (!isYLok) {
        const ::Family* row = Rows::FindById(DataManager::_Instance->family, FamID);
        const ::Data* slot = GuestParts::Slot();
        const ::Completed* site =
            row && slot ? Rows::FindById(slot->completed, row->RelaxReB) : nullptr;
        // A site is found only when row is set, so row needs no test of its own here.
        if (site) {
            isYLok = site->Npcid == row->Relax;
            Tools::HinSpeakPanel(gameObject(), row->ShowTX);
        }
        if (!isYLok) {
            Invoke("JcYL", kRest);
            m = true;
            return;
        }
        if (m) {
            CancelInvoke("JcYL");
            m = false;
        }
    }
    if (RgL.empty()) RgL = Route(RgP);
    SetWalker(false);
    StartWalking(kToYule);
}

void FamilyAi::JcYL() {
    DoYule();
}

void FamilyAi::GoSleep() {
    CLBuff();
    Tools::HinSpeakPanel(gameObject(), kBedLine);
    if (SgL.empty()) SgL = Route(SgP);
    SetWalker(false);
    StartWalking(kToBed);
}

void FamilyAi::YuleB() {
    if (RbL.empty()) RbL = Route(RbP);
    StartWalking(kFromYule);
}

void FamilyAi::SleepB() {
    if (SbL.empty()) SbL = Route(SbP);
    StartWalking(kFromBed);
}

bool FamilyAi::Walk(const std::vector<glm::vec3>& route) {
    if (route.empty()) return false;  // a route with no points holds the member where it is
    eng::Object& self = *gameObject();
    if (index < static_cast<int>(route.size())) {
        const glm::vec3& point = route[static_cast<size_t>(index)];
        // Aims at the point at the member's own height, so a higher or lower point does not tilt
        // the body.
        VehicleSteps::Face(self, VehicleSteps::AtOwnHeight(self, point));
        VehicleSteps::StepToward(self, point,
                                 static_cast<float>(Speed) * eng::Time::fixedDeltaTime());
        // Reaching the last point ends the walk in this same step: on 3 points index goes from 2
        // to 3 and the member is put exactly on the last.
        if (VehicleSteps::Distance(self, point) < kReached) index += 1;
    }
    if (index < static_cast<int>(route.size())) return false;
    self.SetPosition(route.back());
    GuestParts::SetSpeed(self, 0);
    index = 0;
    return true;
}

void FamilyAi::FixedUpdate() {
    switch (isMove) {
        case kToWork:
            if (Walk(WgL)) {
                gameObject()->SetPosition(kAway);
                WTime = kRest;
                isMove = kAtWork;
            }
            break;
        case kFromWork:
            if (Walk(WbL)) {
                isMove = kHome;
                InHome();
            }
            break;
        case kToYule:
            if (Walk(RgL)) {
                // Goes before InYule, which sets kAtYule; the other way round the stay would be
                // lost.
                isMove = kHome;
                InYule();
            }
            break;
        case kFromYule:
            if (Walk(RbL)) {
                isMove = kHome;
                OnHome();
            }
            break;
        case kToBed:
            if (Walk(SgL)) {
                isMove = kHome;
                InSleep();
            }
            break;
        case kFromBed:
            if (Walk(SbL)) {
                isMove = kHome;
                OnHome();
            }
            break;
        case kAtWork:
        case kAtYule:
        case kInBed:
            Countdown();
            break;
        default:
            break;
    }
}

void FamilyAi::Countdown() {
    WTime -= eng::Time::fixedDeltaTime();
    if (WTime >= 0) return;  // exactly 0 still waits one more step
    WTime = kRest;
    const int step = isMove;
    // Set first because GoHome, YuleB and SleepB put the next walk into isMove.
    isMove = kHome;
    if (step == kAtWork) {
        GoHome();
        return;
    }
    Tuoli();
    HuiFu();
    if (step == kAtYule)
        YuleB();
    else
        SleepB();
}

void FamilyAi::InHome() {
    SetWalker(true);
    SetBodyCollider(true);
    gameObject()->SetEulerAngles({0, static_cast<float>(Tr), 0});
}

void FamilyAi::OnHome() {
    InHome();
}

void FamilyAi::InYule() {
    // The seat's trigger reacts to this collider; FamBnR then attaches the body and switches the
    // collider off again.
    SetBodyCollider(true);
    WTime = kRest;
    isMove = kAtYule;
    QDbuff();
}

void FamilyAi::InSleep() {
    SetBodyCollider(true);
    WTime = kRest;
    isMove = kInBed;
}

void FamilyAi::Tuoli() {
    eng::Object& self = *gameObject();
    eng::Object* seat = self.parent();
    if (!seat) return;
    if (eng::Object* building = seat->parent())
        if (eng::Object* sign = building->Find("PBuff")) sign->SetActive(false);
    // The member is moved to the seat's TL point before it is detached for the way home.
    if (eng::Object* up = seat->Find("TL")) {
        self.SetParent(up, false);
        self.SetLocalPosition({0, 0, 0});
        self.SetLocalRotation({1, 0, 0, 0});
    }
    if (auto* animator = GetComponent<eng::Animator>()) {
        animator->SetBool("Yule", false);
        animator->SetInteger("YLtype", 0);
    }
    self.SetParent(nullptr, true);
}

void FamilyAi::HuiFu() {
    ::Data* slot = GuestParts::Slot();
    ::MyFamily* record = slot ? Rows::FindById(slot->myfamily, FamID) : nullptr;
    // Only a resting member is freed. buff goes to 0 as well, because EntPanelCtrl lists jobs only
    // for state 1 with buff 0.
    if (!record || record->state != 3) return;
    record->state = 1;
    record->buff = record->Prop = record->PropN = 0;
}

void FamilyAi::CLBuff() {
    for (const auto& child : gameObject()->children())
        if (child->name() == "Buff") eng::Destroy(child.get());
}

void FamilyAi::QDbuff() {
    if (eng::Object* mark = gameObject()->Find("Buff")) eng::Destroy(mark);
}
