// Bringing the family into a scene: every recruited member at its home or at work.

#include <string>

#include "guests/FamilyAi.h"
#include "guests/GuestParts.h"
#include "guests/GuestTools.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/Object.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"
#include "world/SpawnTools.h"

namespace Tools {
namespace {

constexpr float kFirstReturn = 10.0f;  // seconds at work of the first member in the save list
constexpr float kReturnStep = 1.5f;    // and the later ones' more each

void GiveRoutine(eng::Object& body, const ::Family& row, const ::MyFamily& record, size_t i) {
    auto* ai = body.AddComponent<FamilyAi>();
    ai->Tr = row.Tr;
    ai->FamID = row.Id;
    ai->NpcId = row.NpcID;
    ai->Sta = record.state;
    ai->WTime = kFirstReturn + kReturnStep * static_cast<float>(i);
    ai->WgP = row.WgWay;
    ai->WbP = row.WbWay;
    ai->RgP = row.RgWay;
    ai->RbP = row.RbWay;
    ai->SgP = row.SgWay;
    ai->SbP = row.SbWay;
    if (record.state == 1) return;
    if (auto* capsule = body.GetComponent<eng::CapsuleCollider>()) capsule->SetEnabled(false);
    if (record.state == 2) {
        ai->AddMarker(FamilyAi::kWorkMarker);
        ai->Init(1);
    } else if (record.buff == 1) {
        ai->AddMarker(FamilyAi::kWorkMarker);
        ai->Init(3);
    } else if (record.buff == 2) {
        ai->AddMarker(FamilyAi::kYuleMarker);
        ai->Init(2);
    }
}

// Whether member `id` already has a body in the scene: a second call brings only new recruits.
bool InScene(int id) {
    for (eng::Object* npc : eng::CurrentScene().FindAllWithTag("Npc")) {
        const FamilyAi* ai = npc->GetComponent<FamilyAi>();
        if (ai && ai->FamID == id) return true;
    }
    return false;
}

}  // namespace

void MapFamily() {
    UiManager* hub = UiManager::_Instance.get();
    ::Data* slot = GuestParts::Slot();
    if (!hub || !slot) return;
    for (size_t i = 0; i < slot->myfamily.size(); ++i) {
        const ::MyFamily& record = slot->myfamily[i];
        if (record.state < 1) continue;
        const ::Family* row = Rows::FindById(DataManager::_Instance->family, record.Id);
        if (!row || record.state > 3 || InScene(record.Id)) continue;
        const glm::vec3 at =
            record.state == 2 ? FamilyAi::kAway : glm::vec3(row->Px, row->Py, row->Pz);
        // A body whose world object the tables lack is passed over; the others still come.
        eng::Object* body = nullptr;
        try {
            body = GenerateTWO(0, row->NpcID, at, 0, static_cast<float>(row->Tr), 0, hub->WeaponRig,
                               hub->WeaponLeft, hub->BackObj, 0);
        } catch (const eng::OutOfRange& e) {
            eng::Log::Debug("family member " + std::to_string(record.Id) +
                            " has no body: " + e.what());
        }
        if (body) GiveRoutine(*body, *row, record, i);
    }
}

}  // namespace Tools
