// The older spawner: a unit of "Json/Object" inside its footprint frame, with the statistics of
// its attribute rows. Every row here is found by id, not by position.

#include <string>

#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Shape.h"
#include "player/ObjectControlManager.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/Tools.h"
#include "shell/UiManager.h"
#include "world/MeshConceal.h"
#include "world/SpawnParts.h"
#include "world/SpawnTools.h"

namespace Tools {
namespace {

const DataManager& Tables() {
    return *DataManager::_Instance;
}

// Frames made with no id of their own get one that no table id takes.
int NextFrameId() {
    // Gives -1, -2, -3 and so on. The count is static, so it runs on across scenes, and it skips
    // 0, which FillManager reads as no id given.
    static int next = 0;
    return --next;
}

}  // namespace

// The first Object row with id `str` whose structure and body model both exist.
UnitRows FindUnit(int str) {
    const DataManager& dm = Tables();
    // The loop runs by index because the row's position is returned too, and crash reads the row
    // again by that position. A row whose structure or model is missing is passed over, so a later
    // row with the same id can still be taken.
    for (size_t i = 0; i < dm.Object.size(); ++i) {
        const ::Config& row = dm.Object[i];
        if (row.id != str) continue;
        const ::Structure* structure = Rows::FindById(dm.structure, row.StructureId);
        if (!structure) continue;
        const ::model* body = Rows::FindById(dm.Model, structure->SubjectId);
        if (!body) continue;
        return {static_cast<int>(i), &row, structure, body};
    }
    return {};
}

// Besides returning the tag it sets Tools::path, which MakeUnitIn and AttachUnitParts read, so it
// must run before both.
const char* ChooseFolderAndTag(const ::Config& row) {
    switch (row.Type) {
        case 1:
            Tools::path = "Obj/Player/";
            return "Player";
        case 2:
            Tools::path = "Obj/Npc/";
            return "Role";
        case 3:
            Tools::path = "Obj/Resource/";
            return "Source";
        case 4:
            Tools::path = "Obj/StaticObj/";
            return row.Category == 10 ? "Farm" : "BuildD";
        case 5:
            Tools::path = "Obj/StaticObj/";
            return "Box";
        default:
            // An unknown type leaves Tools::path as it was; the null tag makes MakeUnitIn leave
            // the tags alone.
            return nullptr;
    }
}

eng::Object* MakeFrame(const ::Config& row, const glm::vec3& initial, const glm::vec3& angles) {
    eng::Object* frame = MakeCopy("Obj/StaticObj/Architecture");
    if (!frame) return nullptr;
    frame->SetName("BuildD");
    frame->SetLayer(16);
    frame->SetLocalPosition(initial);
    frame->SetLocalEulerAngles(angles);
    if (eng::Object* size = frame->Find("BuildingSize")) {
        size->SetName("BuildingSize");
        size->SetLocalPosition({0, 0.025f, 0});
        // Flat on the ground: the footprint spans 2 AreaX by 2 AreaY units, a little inside so
        // that neighbours 2 AreaX apart do not touch.
        size->SetLocalScale({row.AreaX, 1, row.AreaY});
        auto* box = size->AddComponent<eng::BoxCollider>();
        // As a trigger the footprint reports overlaps without pushing anything.
        box->isTrigger = true;
        // With AreaX 3 the box is 1.98 * 3 = 5.94 units wide, 0.03 short of the 6-unit footprint
        // on each side.
        box->size = {1.98f, 0, 1.98f};
        // Only the drawing is switched off; the collider stays in use.
        if (auto* look = size->GetComponent<eng::Shape>()) look->SetEnabled(false);
    }
    return frame;
}

// Copies the values of the Object row and the body's scale; the fighting statistics come later,
// from the attribute rows in crash.
void FillUnit(ObjectControlManager& unit, const UnitRows& rows) {
    const ::Config& row = *rows.config;
    unit.type = row.Type;
    unit.Scale = rows.body->Scale;
    unit.Category = row.Category;
    unit.Response = row.Response;
    unit.AreaX = row.AreaX;
    unit.AreaY = row.AreaY;
    unit.Grid = row.Grid;
    unit.Grod = row.MakeGroup;
}

namespace {

void FillManager(ObjectControlManager& unit, const UnitRows& rows, int te) {
    FillUnit(unit, rows);
    if (te != 0) {
        unit.GetIntId = te;
    } else {
        unit.GetIntId = NextFrameId();
        // A made-up id is also passed to the hub, since the caller gave none and has no other
        // record of it here.
        if (UiManager::_Instance) UiManager::_Instance->GetIntId = unit.GetIntId;
    }
}

}  // namespace

// Hangs the extra models a structure names: type 2 gets one material model on the unit itself,
// type 3 gets weapons and an ornament on bones. Other types get nothing.
void AttachUnitParts(eng::Object& unit, const ::Structure& str, const glm::vec3& angles,
                     const std::string& WeaponRig, const std::string& WeaponLeft,
                     const std::string& BackObj) {
    const DataManager& dm = Tables();
    auto hang = [&](int modelId, const char* folder, const std::string& bone) {
        // Id 0 means no model in that place; an id without a row is skipped as well.
        const ::model* row = modelId != 0 ? Rows::FindById(dm.Model, modelId) : nullptr;
        if (!row) return;
        if (eng::Object* part = MakeAttachment(folder, *row)) HangOnBone(unit, *part, bone, angles);
    };
    if (str.Type == 2 && str.MaterialId != 0) {
        const ::model* row = Rows::FindById(dm.Model, str.MaterialId);
        // The material comes from the same folder as the body, so Tools::path must still hold what
        // ChooseFolderAndTag set.
        eng::Object* material = row ? MakeAttachment(Tools::path, *row) : nullptr;
        if (!material) return;
        material->SetParent(&unit, true);
        material->SetLocalPosition({0, 0, 0});
        material->SetRotation(unit.rotation());
        // The unit must already carry its ObjectControlManager, which Generate adds well before
        // this call.
        unit.GetComponent<ObjectControlManager>()->Materia = material;
    } else if (str.Type == 3) {
        hang(str.LWeaponId, "Obj/Weapon/", WeaponLeft);
        hang(str.RWeaponId, "Obj/Weapon/", WeaponRig);
        hang(str.OrnamentId, "Obj/Back/", BackObj);
    }
}

// Builds frame, unit, manager, statistics and parts in that order, since each step uses what the
// one before it made. The result is the unit, not its frame, or null when the rows, the frame or
// the body's copy cannot be had.
eng::Object* Generate(int te, int str, const glm::vec3& initial, float RotX, float RotY, float RotZ,
                      const std::string& WeaponRig, const std::string& WeaponLeft,
                      const std::string& BackObj) {
    const UnitRows rows = FindUnit(str);
    if (!rows.config) return nullptr;
    const char* tag = ChooseFolderAndTag(*rows.config);
    const glm::vec3 angles{RotX, RotY, RotZ};
    eng::Object* frame = MakeFrame(*rows.config, initial, angles);
    if (!frame) return nullptr;
    eng::Object* unit = MakeUnitIn(*frame, *rows.body, tag);
    if (!unit) return nullptr;
    auto* manager = unit->AddComponent<ObjectControlManager>();
    FillManager(*manager, rows, te);
    ScaleBy(*unit, rows.body->Scale);
    FreezeBody(*unit, false);
    // The manager keeps the footprint child as Building and the unit itself as House.
    manager->Building = frame->Find("BuildingSize");
    manager->House = unit;
    ApplyMotion(*unit, *rows.body);
    // Needs the manager filled in above, and takes the row's position in Object rather than its
    // id.
    crash(rows.configPos, 0, unit, Tools::tad);
    // Runs before the parts are attached, so a material hung on the unit gets no MeshConceal.
    Conceal(unit, rows.config->Type, rows.config->Category);
    AttachUnitParts(*unit, *rows.structure, angles, WeaponRig, WeaponLeft, BackObj);
    return unit;
}

eng::Object* MakeUnitIn(eng::Object& frame, const ::model& body, const char* tag) {
    eng::Object* unit = MakeCopy(Tools::path + body.Model);
    if (!unit) {
        // A frame with no unit in it would stand empty in the scene.
        eng::CurrentScene().Destroy(&frame);
        return nullptr;
    }
    unit->SetParent(&frame, false);
    // The unit stands 0.05 above the frame's origin, just over the footprint at 0.025.
    unit->SetLocalPosition({0, 0.05f, 0});
    unit->SetLocalEulerAngles({0, 0, 0});
    unit->SetName("Build");
    // Unit and frame share the tag, so a look-up by tag can meet either of them.
    if (tag) unit->SetTag(tag), frame.SetTag(tag);
    return unit;
}

void crash(int i, int /*end*/, eng::Object* temp, int crashNumber) {
    // The hub gets the new object even when it has no manager and the statistics below are
    // skipped.
    if (UiManager::_Instance) UiManager::_Instance->GeneratePlayer = temp;
    auto* unit = temp ? temp->GetComponent<ObjectControlManager>() : nullptr;
    if (!unit) return;
    unit->CrashNumber = crashNumber;
    const ::Config& row = eng::At(Tables().Object, i, "Object");
    // The loop does not stop at a match: if several attribute rows share the id, the last one's
    // values stay. With no match the statistics keep their earlier values, and only ActionId is
    // set below.
    for (const ::Attribute& a : Tables().attribute) {
        if (a.Id != row.AttributeId) continue;
        unit->Id = a.Id;
        unit->AttributeId = a.Id;
        unit->Nation = a.Nation;
        unit->Name = a.Name;
        unit->HP = a.HP;
        unit->Attack = a.Attack;
        unit->Defense = a.Defense;
        unit->AttackSpeed = a.AttackSpeed;
        unit->WalkSpeed = a.WalkSpeed;
        unit->RunSpeed = a.RunSpeed;
        unit->MaxAttRange = a.MaxAttRange;
        unit->MinAttRange = a.MinAttRange;
        unit->RebornTime = a.RebornTime;
        unit->Suffer = a.Suffer;
        unit->WorkRange = a.WorkRange;
        unit->AbilityId = a.AbilityId;
        unit->RebornType = a.RebornType;
        // What a rebirth gives back; walking figures start walking.
        unit->MaxHp = a.HP;
        // Both flags are true for types 1 and 2 and false for the rest.
        unit->iswalk = unit->iskai = row.Type == 1 || row.Type == 2;
    }
    unit->ActionId = row.ActionId;
}

void Conceal(eng::Object* temp, int type, int str) {
    // Only type 4 with a category from 101 to 150, both ends included, is treated; Generate passes
    // the category as str.
    if (!temp || type != 4 || str < 101 || str > 150) return;
    // Only direct children get the component, not the unit itself or deeper objects.
    for (const auto& child : temp->children()) child->AddComponent<MeshConceal>();
}

}  // namespace Tools
