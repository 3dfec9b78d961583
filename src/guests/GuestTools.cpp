/*
 * Builds inn guests and cars from table rows and reads exit routes. GenerateS() resolves a
 * WorldNpc row through Structure to a model, copies the body, then poses and marks it. A walker
 * then gets its hand items and ornament, while a car goes to SeatDriver(). AttachAll() and Hang()
 * put the parts on bones, for walkers and drivers alike. HomeShop() takes another path and spawns
 * its trader through GenerateTWO().
 */
#include "guests/GuestTools.h"

#include "guests/CarNpc.h"
#include "guests/GuestParts.h"
#include "guests/ShopCar.h"
#include "guests/ShopNpcMove.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"
#include "world/SpawnTools.h"

namespace Tools {
namespace {

// Dereferences the instance untested, so DataManager must exist before these helpers are called.
const DataManager& Tables() {
    return *DataManager::_Instance;
}

void Mark(eng::Object& object) {
    object.SetTag("ShopNpc");
    object.SetLayer(22);
}

void Pose(eng::Object& object, const glm::vec3& at, const glm::vec3& angles, const ::model& look) {
    object.SetLocalPosition(at);
    object.SetLocalEulerAngles(angles);
    GuestParts::ApplyLook(object, look);
}

// `part` under the host's bone at the bone's place, turned to the world `angles`.
void Hang(eng::Object& host, eng::Object& part, const std::string& bonePath,
          const glm::vec3& angles) {
    eng::Object* bone = bonePath.empty() ? nullptr : host.Find(bonePath);
    if (!bone) {
        // Nowhere to hang: a loose copy would stand at the scene root for good.
        eng::Destroy(&part);
        return;
    }
    part.SetParent(bone, true);
    // Set after parenting, so the part ends at the bone whatever place it was made at.
    part.SetPosition(bone->position());
    part.SetEulerAngles(angles);
}

// Every model row with that Id (a repeated Id attaches twice) on the host's bone.
void AttachAll(eng::Object& host, int modelId, const std::string& folder,
               const std::string& bonePath, const glm::vec3& angles) {
    // Id 0 stands for no part.
    if (modelId == 0) return;
    for (const ::model& row : Tables().Model) {
        if (row.Id != modelId) continue;
        eng::Object* part = GuestParts::MakeCopy(folder + row.Model);
        if (!part) continue;
        GuestParts::ApplyLook(*part, row);
        Hang(host, *part, bonePath, angles);
    }
}

void SeatDriver(eng::Object& car, ShopCar& shop, const ::Structure& str, const std::string& BackObj,
                const glm::vec3& angles) {
    if (str.RWeaponId == 0) return;
    const ::Car* seatRow = Rows::FindById(Tables().car, str.Car);
    if (!seatRow || seatRow->Hang.empty()) return;
    const ::model* look = Rows::FindById(Tables().Model, str.RWeaponId);
    eng::Object* seat = car.Find(seatRow->Hang);
    // Rows and seat are found before the copy is made, so a failed lookup leaves no driver
    // standing loose. The car then stays without one, and shop.Npc is not set here.
    if (!look || !seat) return;
    eng::Object* driver = GuestParts::MakeCopy("Obj/Npc/" + look->Model);
    if (!driver) return;
    GuestParts::Freeze(*driver);
    driver->SetParent(seat, true);
    driver->SetPosition(seat->position());
    driver->SetRotation(car.rotation());
    driver->AddComponent<CarNpc>();
    GuestParts::ApplyLook(*driver, *look);
    // Fetched after ApplyLook(), which may have just added the animator.
    if (auto* animator = driver->GetComponent<eng::Animator>()) animator->SetBool("Ride", true);
    AttachAll(*driver, str.OrnamentId, "Obj/Back/", BackObj, angles);
    shop.Npc = driver;
}

}  // namespace

std::vector<glm::vec3> ShopNpcLeve(int str) {
    std::vector<glm::vec3> route;
    // There is no early exit: Inn rows that repeat the Id append their points in turn.
    for (const ::Inn& inn : Tables().inn) {
        if (inn.Id != str) continue;
        for (const ::InnWay& way : Tables().innway)
            if (way.Id == inn.OutWay) route.emplace_back(way.WayX, way.WayY, way.WayZ);
    }
    return route;
}

eng::Object* GenerateS(int /*MapId*/, int NpcId, const glm::vec3& initial, float RotX, float RotY,
                       float RotZ, const std::string& WeaponRig, const std::string& WeaponLeft,
                       const std::string& BackObj, int /*ReBuildId*/) {
    const ::WorldNpc* row = Rows::FindById(Tables().worldnpc, NpcId);
    if (!row || (row->Category != 7 && row->Category != 8)) return nullptr;
    const ::Structure* str = Rows::FindById(Tables().structure, row->StructureId);
    const ::model* look = str ? Rows::FindById(Tables().Model, str->SubjectId) : nullptr;
    if (!look) return nullptr;
    // The category decides the folder and how the Structure row is read: for a walker LWeaponId
    // and RWeaponId are hand items, for a car they are the ShopCar's NpcID and the driver's model.
    const bool walks = row->Category == 7;
    eng::Object* body = GuestParts::MakeCopy((walks ? "Obj/Npc/" : "Obj/Car/") + look->Model);
    if (!body) return nullptr;
    const glm::vec3 angles{RotX, RotY, RotZ};
    Pose(*body, initial, angles, *look);
    Mark(*body);
    if (walks) {
        body->AddComponent<ShopNpcMove>();
        GuestParts::Freeze(*body);
        AttachAll(*body, str->LWeaponId, "Obj/Weapon/", WeaponLeft, angles);
        AttachAll(*body, str->RWeaponId, "Obj/Weapon/", WeaponRig, angles);
        AttachAll(*body, str->OrnamentId, "Obj/Back/", BackObj, angles);
        return body;
    }
    auto* car = body->AddComponent<ShopCar>();
    car->NpcID = str->LWeaponId;
    car->Init();
    GuestParts::Freeze(*body);
    SeatDriver(*body, *car, *str, BackObj, angles);
    return body;
}

void HomeShop() {
    const ::Archive* record = GuestParts::Record();
    if (!record || record->LV < 4) return;
    static const int kTraders[] = {1016, 1017, 1018, 1019, 9001};
    // The upper bound 5 is exclusive, so the index is 0 to 4; the bound has to follow the length
    // of kTraders.
    const int trader = kTraders[GuestParts::ReseededRange(0, 5)];
    // The record above was reached through the hub, so the instance exists here.
    UiManager& hub = *UiManager::_Instance;
    Tools::GenerateTWO(1, trader, {13, 2, 37}, 0, 0, 0, hub.WeaponRig, hub.WeaponLeft, hub.BackObj,
                       0);
}

}  // namespace Tools
