#include "world/SpawnTools.h"

#include "guests/NpcMoveAi.h"
#include "home/BuildAi.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Shape.h"
#include "player/BotanyInteraction.h"
#include "player/EnemyMoveAi.h"
#include "player/PlayerTools.h"
#include "player/PreyMoveAi.h"
#include "shell/DataManager.h"
#include "shell/Tools.h"
#include "world/MetroUD.h"
#include "world/SpawnParts.h"
#include "world/SpawnerKinds.h"

namespace Tools {
namespace {

const DataManager& Tables() {
    return *DataManager::_Instance;
}

int ToilIdFor(int worldNpcId) {
    const ::Toil* rule = Tools::PlayerToolsInteraction(worldNpcId);
    return rule ? rule->Id : 0;
}

template <class T>
T* SetIdentity(T* c, const ::WorldNpc& row) {
    c->Id = row.Id;
    c->Type = row.Type;
    c->Category = row.Category;
    return c;
}

template <class T>
T* AddIdentity(eng::Object& object, const ::WorldNpc& row) {
    return SetIdentity(object.AddComponent<T>(), row);
}

void Mark(eng::Object& object, const char* tag, int layer) {
    object.SetTag(tag);
    object.SetLayer(layer);
}

// The warning ring under a creature: sized against the body's scale after the model factor.
void AddRing(eng::Object& body, const RingLook& look) {
    eng::Object* ring = MakeCopy("Obj/Npc/JingJie");
    if (!ring) return;
    ring->SetParent(&body, false);
    ring->SetName("Jsy");
    ring->SetLocalPosition(look.position);
    ring->SetLocalScale(look.scale);
    ring->SetLocalEulerAngles({0, 180, 0});
    if (auto* tint = ring->GetComponent<eng::Shape>()) {
        tint->r = look.colour[0];
        tint->g = look.colour[1];
        tint->b = look.colour[2];
        tint->a = look.colour[3];
    }
}

// A resource or fishing spot: the template's own BotanyInteraction (it carries the name) or a
// new one, with the row's identity and its work rule. false, and nothing given, when the object
// has no Toil row: the object is then left out of the scene.
bool GiveGatherRule(eng::Object& body, const ::WorldNpc& row, int ReBuildId) {
    const int toil = ToilIdFor(row.Id);
    if (!Tools::PlayerToil(toil)) {
        eng::Log::Debug("world object " + std::to_string(row.Id) + " has no work rule: left out");
        return false;
    }
    auto* res = body.GetComponent<BotanyInteraction>();
    if (!res) res = body.AddComponent<BotanyInteraction>();
    SetIdentity(res, row);
    res->PlantKind = true;
    res->ToilId = toil;
    if (row.Type == 9) res->getintid = ReBuildId;
    res->Init();
    return true;
}

// false when the object must be left out.
bool GiveBehaviour(eng::Object& body, const ::WorldNpc& row, int ReBuildId) {
    switch (row.Type) {
        case 6:
            if (row.Category == 7) {
                Mark(body, "ShopNpc", 22);
                body.AddComponent<eng::BoxCollider>();
                body.GetComponent<eng::BoxCollider>()->center = {0, 0.5f, 0};
            } else {
                Mark(body, "Npc", 22);
                // A villager's template brings its walker with the speed and name it has.
                auto* walker = body.GetComponent<NpcMoveAi>();
                if (!walker) walker = body.AddComponent<NpcMoveAi>();
                SetIdentity(walker, row)->Init();
            }
            break;
        case 7: {
            Mark(body, "Enemy", 21);
            // An enemy's template brings its stats and name: they stay, with the row's identity.
            auto* enemy = body.GetComponent<EnemyMoveAi>();
            if (!enemy) enemy = body.AddComponent<EnemyMoveAi>();
            SetIdentity(enemy, row);
            AddRing(body, RingFor(7, enemy->Category, body.localScale()));
            break;
        }
        case 8: {
            Mark(body, "Prey", 21);
            const int toil = ToilIdFor(row.Id);
            // Like an enemy, a prey's template brings its stats and name.
            auto* prey = body.GetComponent<PreyMoveAi>();
            if (!prey) prey = body.AddComponent<PreyMoveAi>();
            SetIdentity(prey, row);
            prey->PlantKind = true;
            prey->ToilId = toil;
            prey->Init();
            AddRing(body, RingFor(8, prey->Category, body.localScale()));
            break;
        }
        case 9:
            Mark(body, "Res", 22);
            return GiveGatherRule(body, row, ReBuildId);
        case 10:
            Mark(body, "Box", 22);
            AddIdentity<BuildAi>(body, row);
            break;
        case 11: {
            Mark(body, "Build", 22);
            // A building's template may bring its name (a bed does): it stays, with the row's
            // identity.
            auto* build = body.GetComponent<BuildAi>();
            if (!build) build = body.AddComponent<BuildAi>();
            SetIdentity(build, row);
            if (row.Category == 12 || row.Category == 19) build->ReBuildId = ReBuildId;
            if (row.Category == 19)
                if (auto* metro = body.GetComponent<MetroUD>()) metro->Init();
            break;
        }
        case 12:
            Mark(body, "Fish", 22);
            return GiveGatherRule(body, row, ReBuildId);
        default:
            break;  // kinds 5 and below, 13 and above: no tag, layer or behaviour
    }
    return true;
}

// A weapon or ornament under the bone at `bonePath`, at the bone's place, turned by the spawn's
// own angles.
void AttachAtBone(eng::Object& body, const std::string& folder, int modelPos,
                  const std::string& bonePath, const glm::vec3& angles) {
    const ::model& row = eng::At(Tables().Model, modelPos, "Model");
    if (eng::Object* part = MakeAttachment(folder, row)) HangOnBone(body, *part, bonePath, angles);
}

void Attach(eng::Object& body, const ::Structure& str, const glm::vec3& angles,
            const std::string& WeaponRig, const std::string& WeaponLeft,
            const std::string& BackObj) {
    if (str.Type == 2 && str.MaterialId != 0) {
        const ::model& row = eng::At(Tables().Model, str.MaterialId, "Model");
        if (eng::Object* material = MakeAttachment("Obj/Resource/", row)) {
            material->SetParent(&body, true);
            material->SetLocalPosition({0, 0, 0});
            material->SetRotation(body.rotation());
        }
    } else if (str.Type == 3) {
        if (str.LWeaponId != 0)
            AttachAtBone(body, "Obj/Weapon/", str.LWeaponId, WeaponLeft, angles);
        if (str.RWeaponId != 0) AttachAtBone(body, "Obj/Weapon/", str.RWeaponId, WeaponRig, angles);
        if (str.OrnamentId != 0) AttachAtBone(body, "Obj/Back/", str.OrnamentId, BackObj, angles);
    }
}

}  // namespace

eng::Object* GenerateTWO(int /*MapId*/, int NpcId, const glm::vec3& initial, float RotX, float RotY,
                         float RotZ, const std::string& WeaponRig, const std::string& WeaponLeft,
                         const std::string& BackObj, int ReBuildId) {
    const ::WorldNpc& row = eng::At(Tables().worldnpc, NpcId, "WorldNpc");
    const ::Structure& str = eng::At(Tables().structure, row.StructureId, "Structure");
    const ::model& look = eng::At(Tables().Model, str.SubjectId, "Model");
    Tools::path = FolderFor(row.Type);
    eng::Object* body = MakeCopy(Tools::path + look.Model);
    if (!body) return nullptr;
    const glm::vec3 angles{RotX, RotY, RotZ};
    body->SetLocalPosition(initial);
    body->SetLocalEulerAngles(angles);
    ScaleBy(*body, look.Scale);
    if (!GiveBehaviour(*body, row, ReBuildId)) {
        body->SetActive(false);
        eng::Destroy(body);
        return nullptr;
    }
    FreezeBody(*body, true);
    ApplyMotion(*body, look);
    Attach(*body, str, angles, WeaponRig, WeaponLeft, BackObj);
    return body;
}

}  // namespace Tools
