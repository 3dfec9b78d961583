/*
 * Ties a building to the family member whose bed or leisure place it is and seats that member when
 * its body collider enters the trigger. Start identifies the building once; the trigger calls then
 * filter colliders through Member and place the body through Seat. FamilyAi does the other half:
 * it switches the capsule on at the end of a walk, which lets the trigger notice it, and takes the
 * member off the seat after the rest.
 */
#include "guests/FamBnR.h"

#include <string>

#include "guests/FamilyAi.h"
#include "home/BuildAi.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"

ENG_REGISTER(FamBnR)

namespace {

// The leisure pose of the hiding seat and the five special buildings, by building id.
int PoseFor(int buildingId) {
    switch (buildingId) {
        case 5134:
            return 5;
        case 5135:
            return 3;
        case 5136:
            return 1;
        case 5137:
            return 2;
        case 5138:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

void FamBnR::Start() {
    const BuildAi* building = GetComponent<BuildAi>();
    Identify(building ? building->Id : 0);
}

void FamBnR::Identify(int buildingId) {
    NpcID = buildingId;
    for (const ::Family& row : DataManager::_Instance->family) {
        // The first row that names the building as bed or leisure place wins; if one row names it
        // as both, bed wins.
        if (row.Bed != NpcID && row.Relax != NpcID) continue;
        FamNpc = row.NpcID;
        const bool bed = row.Bed == NpcID;
        BnR = bed ? kBed : kLeisure;
        RebID = bed ? row.BedReB : row.RelaxReB;
        break;
    }
    // Set after the loop so that it overrides a bed or leisure match, while FamNpc from that match
    // is kept.
    if (NpcID == 5133) BnR = kHide;
    YuType = PoseFor(NpcID);
}

FamilyAi* FamBnR::Member(const eng::Collider* other) const {
    // The member's body collider, switched on where its walk ends: its wide trigger, which
    // notices figures, passes through the seat on the way in.
    if (!other || other->isTrigger || !other->object() || other->object()->tag() != "Npc")
        return nullptr;
    FamilyAi* member = other->object()->GetComponent<FamilyAi>();
    return member && member->NpcId == FamNpc ? member : nullptr;
}

void FamBnR::Seat(eng::Object& member) {
    eng::Object* seat = gameObject()->Find("Pd");
    if (seat) {
        // Attached first and zeroed after, so position and rotation are those of Pd itself.
        member.SetParent(seat, false);
        member.SetLocalPosition({0, 0, 0});
        member.SetLocalRotation({1, 0, 0, 0});
    }
    if (eng::Object* sign = gameObject()->Find("PBuff")) sign->SetActive(true);
}

void FamBnR::OnTriggerEnter(eng::Collider* other) {
    if (!other || !other->object() || other->object()->tag() != "Npc") return;
    eng::Log::Debug(std::to_string(FamNpc));
    FamilyAi* member = Member(other);
    if (!member) return;
    eng::Object& body = *member->gameObject();
    Seat(body);
    if (auto* capsule = body.GetComponent<eng::CapsuleCollider>()) capsule->SetEnabled(false);
    if (BnR == kHide) {
        // Has to follow Seat, which sets the local position to zero.
        body.SetLocalPosition({0, kHideDepth, 0});
    } else if (BnR == kLeisure) {
        if (auto* animator = body.GetComponent<eng::Animator>()) {
            animator->SetBool("Yule", true);
            animator->SetInteger("YLtype", YuType);
        }
    }
}

void FamBnR::OnTriggerStay(eng::Collider* other) {
    FamilyAi* member = Member(other);
    if (!member) return;
    eng::Object& body = *member->gameObject();
    Seat(body);
    if (BnR == kHide) {
        body.SetLocalPosition({0, kHideDepth, 0});
        return;
    }
    if (BnR != kBed && BnR != kLeisure) return;
    if (auto* capsule = body.GetComponent<eng::CapsuleCollider>()) capsule->SetEnabled(false);
    // The rebuild slot's ShopA is used as the name of the animator flag to raise.
    const ::MapReB* slot = Rows::FindById(DataManager::_Instance->mapreb, RebID);
    if (!slot) return;
    if (auto* animator = body.GetComponent<eng::Animator>()) animator->SetBool(slot->ShopA, true);
}
