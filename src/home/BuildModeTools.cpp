// The helpers of the build mode: spawning a building of the building menu, standing the placed
// ones again when a scene opens, and ending a selection.

#include <string>

#include "home/BuildPanel/BuildPanelCtrl.h"
#include "home/BuildPanel/BuildPanelManager.h"
#include "home/BuildTools.h"
#include "home/BuildingSize.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "player/ObjectControlManager.h"
#include "shell/DataManager.h"
#include "shell/Tools.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/Data.h"
#include "world/ScaleAndMove.h"
#include "world/SpawnParts.h"
#include "world/SpawnTools.h"

namespace Tools {
namespace {

constexpr int kBuildLayer = 16;

// Ties the objects of a spawned building together: the unit on the model points to its frame and
// footprint, and the footprint's script points back to the model. Without a footprint both
// Building and BuildingSize are null, so their users check before reading them.
void LinkUnit(ObjectControlManager& unit, eng::Object& frame, eng::Object* footprint) {
    unit.Building = footprint;
    unit.BuildingSize = footprint;
    unit.House = unit.gameObject();
    unit._target = &frame;
    unit._currentCamera = eng::Camera::main();
    if (footprint) {
        auto* size = footprint->GetComponent<::BuildingSize>();
        if (!size) size = footprint->AddComponent<::BuildingSize>();
        size->ObjectControl = unit.gameObject();
    }
}

}  // namespace

// Returns the model and not the frame around it, so code that moves or destroys the whole building
// has to go through the parent, as DestroyRoot does. The result is null when the id has no rows or
// when the frame or the model cannot be made.
eng::Object* SpawnBuilding(int id, const glm::vec3& position, const glm::vec3& angles,
                           const std::string& WeaponRig, const std::string& WeaponLeft,
                           const std::string& BackObj, int crashNumber, std::string* folder) {
    const UnitRows rows = FindUnit(id);
    if (!rows.config) return nullptr;
    const char* tag = ChooseFolderAndTag(*rows.config);
    // Tools::path is shared, so it is copied out here, before later steps can change it.
    if (folder) *folder = Tools::path;
    eng::Object* frame = MakeFrame(*rows.config, position, angles);
    if (!frame) return nullptr;
    eng::Object* footprint = frame->Find("BuildingSize");
    if (footprint) footprint->SetLayer(kBuildLayer);
    eng::Object* model = MakeUnitIn(*frame, *rows.body, tag);
    if (!model) return nullptr;
    model->SetLayer(kBuildLayer);
    auto* unit = model->AddComponent<ObjectControlManager>();
    FillUnit(*unit, rows);
    ScaleBy(*model, rows.body->Scale);
    FreezeBody(*model, true);
    LinkUnit(*unit, *frame, footprint);
    ApplyMotion(*model, *rows.body);
    crash(rows.configPos, 0, model, crashNumber);
    // Confirm saves this Id in the Architecture record and RestoreArchitecture spawns from it, so
    // it has to be the object row's id and has to be set after FillUnit.
    unit->Id = rows.config->id;  // the attribute row's id went to AttributeId
    Conceal(model, rows.config->Type, rows.config->Category);
    AttachUnitParts(*model, *rows.structure, angles, WeaponRig, WeaponLeft, BackObj);
    return model;
}

// A record whose model cannot be made is logged and skipped but stays in the save, and the
// remaining buildings are still spawned.
void RestoreArchitecture() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) return;
    for (const ::Architecture& r : hub->playerdata->PlayerArchitecture) {
        eng::Object* model =
            SpawnBuilding(r.ID, {r.x, r.y, r.z}, {r.Rotx, r.Roty, r.Rotz}, hub->WeaponRig,
                          hub->WeaponLeft, hub->BackObj, 0, nullptr);
        if (!model) {
            eng::Log::Debug("placed building " + std::to_string(r.ID) + " cannot be made");
            continue;
        }
        auto* unit = model->GetComponent<ObjectControlManager>();
        // BuilInt 0 marks a building as placed and paid for, where 1 means pending; without it a
        // later confirm would charge for the building again.
        unit->BuilInt = 0;
        unit->BuilPos = {r.x, r.y, r.z};
    }
}

::Architecture* FindArchitecture(int id, const glm::vec3& at) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata) return nullptr;
    // Positions are compared exactly, without a tolerance, so `at` has to be the same floats that
    // were saved, which is why units keep them in BuilPos. The result points into the vector and
    // is invalid after a push_back or erase.
    for (::Architecture& r : hub->playerdata->PlayerArchitecture)
        if (r.ID == id && r.x == at.x && r.y == at.y && r.z == at.z) return &r;
    return nullptr;
}

// The parent is the frame that also holds the footprint; destroying just the model would leave
// both behind.
void DestroyRoot(eng::Object* model) {
    if (!model) return;
    eng::Destroy(model->parent() ? model->parent() : model);
}

// Ends the selection but leaves the building standing, unlike BuilBtnBack. Closing the menu passes
// true for putBack, so FwPoint runs; Confirm and Remove pass false because the building's place is
// settled or the building is about to go.
void ReleaseSelection(bool putBack) {
    UiManager& hub = *UiManager::_Instance;
    eng::Object* selected = hub.OptForObject.get();
    if (!selected) return;
    if (auto* unit = selected->GetComponent<ObjectControlManager>()) {
        if (putBack) unit->FwPoint();
        if (auto* size =
                unit->Building ? unit->Building->GetComponent<::BuildingSize>() : nullptr) {
            // Confirm reads isOK to see whether the spot is free, so a blocked state must not
            // outlast the abandoned move.
            if (putBack) size->isOK = true;
            size->ShowLook(false);
        }
        unit->isTarget = false;
    }
    MaterColorEntity(selected);
    hub.OptForObject = nullptr;
}

void ScriptedCamera(bool on) {
    eng::Camera* camera = eng::Camera::main();
    if (auto* rig = camera ? camera->gameObject()->GetComponent<ScaleAndMove>() : nullptr)
        rig->istrue = on;
}

// Switches the sphere colliders of the figure and of its two children; an object or collider that
// is absent is passed over. BackTwo switches them on again when build mode ends.
void FigureColliders(bool on) {
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* figure = hub ? hub->player.get() : nullptr;
    if (!figure) return;
    auto set = [on](eng::Object* o) {
        if (auto* sphere = o ? o->GetComponent<eng::SphereCollider>() : nullptr)
            sphere->SetEnabled(on);
    };
    set(figure);
    set(figure->Find("Find"));
    set(figure->Find("Body"));
}

// Cancels a pending building and destroys it with its frame. The save is not touched, so this must
// not be used for a placed building: its record would remain and RestoreArchitecture would spawn
// it again.
void BuilBtnBack() {
    UiManager& hub = *UiManager::_Instance;
    if (BuildPanelCtrl* ctrl = BuildPanelManager::CtrlOfHub()) ctrl->BtnFalse();
    ScriptedCamera(false);
    if (eng::Object* selected = hub.OptForObject.get()) {
        if (auto* unit = selected->GetComponent<ObjectControlManager>()) {
            if (auto* size =
                    unit->Building ? unit->Building->GetComponent<::BuildingSize>() : nullptr)
                size->ShowLook(false);
            unit->isTarget = false;
        }
        DestroyRoot(selected);
        hub.OptForObject = nullptr;
    }
    if (hub.AtPresentObj) DestroyRoot(hub.AtPresentObj.get());
    hub.AtPresentObj = nullptr;
}

}  // namespace Tools
