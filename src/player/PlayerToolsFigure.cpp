// The player figure put together from its template and the models of its gear: the intro
// figure, the figure built from the save, its rebuild after a change of gear, and what it holds.

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Object.h"
#include "player/CombatTools.h"
#include "player/PlayerAction.h"
#include "player/PlayerMountAi.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "progression/StatTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"
#include "world/SpawnParts.h"

namespace Tools {

namespace {

// The template's children a rebuild keeps.
bool Kept(const std::string& name) {
    // FindRadius looks up the child named "Find" and sets its SphereCollider, so dropping that
    // name here would leave the figure without its search range after a rebuild.
    return name == "Laser" || name == "Li" || name == "Find";
}

void ClearToTemplate(eng::Object& figure) {
    for (const auto& child : figure.children())
        if (!Kept(child->name())) eng::Destroy(child.get());
}

::Data* SlotInPlay() {
    // Null when there is no data manager, no Curret or no slot with the current AcctonDataId, so
    // callers test the result before they touch the save.
    DataManager* dm = DataManager::_Instance.get();
    if (!dm || !dm->Curret) return nullptr;
    return Rows::FindById(dm->Curret->AcctonData, dm->Curret->AcctonDataId);
}

eng::Object* MakeRoot(float x, float y, float z) {
    eng::Object* figure = eng::Instantiate("Obj/Player/Player");
    // Without the template a bare object serves as the root. It has no "Find" child, and
    // FindRadius then does nothing.
    if (!figure) figure = eng::CurrentScene().CreateObject("Player");
    figure->SetName("Player");
    figure->SetTag("Role");
    figure->SetPosition({x, y, z});
    figure->SetEulerAngles({0, 45, 0});
    // PlayerDz and PlayerGenerate use this component without a null test, so the root must have it
    // before it is returned. A template that brings its own keeps it.
    if (!figure->GetComponent<PlayerMoveAi>()) figure->AddComponent<PlayerMoveAi>();
    return figure;
}

void Animate(eng::Object& model, const std::string& controller, bool riding) {
    auto* animator = model.GetComponent<eng::Animator>();
    if (!animator) animator = model.AddComponent<eng::Animator>();
    animator->SetController(controller);
    // Only the player controller is given "Ride". A mount passes riding as true as well, but with
    // a controller such as "Animator/mount" the flag is ignored.
    if (controller == "Animator/Player") animator->SetBool("Ride", riding);
}

// Position comes from the parent but rotation from the figure, so a rider faces the way the figure
// does however the seat under it is turned.
void Place(eng::Object& part, eng::Object& parent, const eng::Object& figure) {
    part.SetParent(&parent, true);
    part.SetPosition(parent.position());
    part.SetRotation(figure.rotation());
}

void Hang(eng::Object* part, const char* name, eng::Object& body, const std::string& bone,
          const eng::Object& figure) {
    // The model lookups return null for id 0 or a row without a model, so an empty gear slot
    // passes through here and callers need no test of their own.
    if (!part) return;
    part->SetName(name);
    HangOnBone(body, *part, bone, figure.eulerAngles());
}

void FindRadius(eng::Object& figure, float radius) {
    eng::Object* find = figure.Find("Find");
    if (auto* sphere = find ? find->GetComponent<eng::SphereCollider>() : nullptr)
        sphere->radius = radius;
}

// An id without a weapon row leaves the radius as it was.
void RangeOfWeapon(eng::Object& figure, int weapon) {
    if (const ::Weapon* row = Rows::FindById(DataManager::_Instance->weapon, weapon))
        FindRadius(figure, row->MaxRange);
}

// The walking body with its back and hand models; nullptr without a body model.
eng::Object* AttachWalking(eng::Object& figure, const ::Archive& r) {
    UiManager& hub = *UiManager::_Instance;
    eng::Object* body = PlayerBody(r.GearClothing);
    eng::Object* back = PlayerBack(r.GearBack);
    eng::Object* right = PlayerWeapon(r.GearWeapon, 1);
    eng::Object* left = PlayerWeapon(r.GearWeapon, 2);
    if (!body) {
        // The gear models were created before the body was tested and have no parent yet, so they
        // must be destroyed here or they would stay loose in the scene.
        for (eng::Object* part : {back, right, left})
            if (part) eng::Destroy(part);
        return nullptr;
    }
    body->SetName("Body");
    body->SetTag("Player");
    Place(*body, figure, figure);
    Animate(*body, "Animator/Player", false);
    body->AddComponent<PlayerAction>();
    auto* reach = body->AddComponent<eng::SphereCollider>();
    reach->isTrigger = true;
    const float scale = body->localScale().x != 0 ? body->localScale().x : 1.0f;
    // Dividing by the body's own scale cancels it: at scale 0.5 the radius becomes 3, which is 1.5
    // again once scaled. A scale of 0 counts as 1 to avoid dividing by zero.
    reach->radius = 1.5f / scale;
    Hang(back, "Back", *body, hub.BackObj, figure);
    Hang(right, "WeaponR", *body, hub.WeaponRig, figure);
    Hang(left, "WeaponL", *body, hub.WeaponLeft, figure);
    return body;
}

// The defaults stand when the mount's id has no Car row. In that case row stays null, which tells
// callers to leave the speed alone.
struct Seat {
    std::string ani = "mount";
    std::string hang = "Lmount";
    const ::Car* row = nullptr;
};

Seat SeatOf(int car) {
    Seat seat;
    seat.row = Rows::FindById(DataManager::_Instance->car, car);
    if (seat.row) {
        seat.ani = seat.row->Ani;
        seat.hang = seat.row->Hang;
    }
    return seat;
}

// The mount with the rider on its seat; nullptr without a mount model.
eng::Object* AttachRiding(eng::Object& figure, const ::Archive& r, const Seat& seat) {
    UiManager& hub = *UiManager::_Instance;
    eng::Object* mount = PlayerCar(r.GearCar);
    eng::Object* body = PlayerBody(r.GearClothing);
    eng::Object* back = PlayerBack(r.GearBack);
    if (!mount) {
        for (eng::Object* part : {body, back})
            if (part) eng::Destroy(part);
        return nullptr;
    }
    mount->SetName("Car");
    mount->SetTag("Player");
    Place(*mount, figure, figure);
    // The row's Ani names the controller, so a mount without a row loads "Animator/mount".
    Animate(*mount, "Animator/" + seat.ani, true);
    mount->AddComponent<PlayerMountAi>();
    // A missing rider does not fail the build: the mount alone is returned, and the back model
    // goes because there is no body to hang it on.
    if (!body) {
        if (back) eng::Destroy(back);
        return mount;
    }
    eng::Object* saddle = mount->Find(seat.hang);
    if (!saddle) saddle = mount;  // a mount without its seat carries the rider on itself
    body->SetName("Body");
    body->SetTag("Player");
    // The mount has to be placed before this, because Place reads the saddle's current world
    // position and the saddle moves with the mount.
    Place(*body, *saddle, figure);
    Animate(*body, "Animator/Player", true);
    body->AddComponent<PlayerAction>();
    Hang(back, "Back", *body, hub.BackObj, figure);
    return mount;
}

eng::Object* Figure() {
    return UiManager::_Instance ? UiManager::_Instance->player.get() : nullptr;
}

eng::Object* FigureBody() {
    eng::Object* figure = Figure();
    return figure ? figure->Find("Body") : nullptr;
}

// Serves weapon and tool rows alike, since both have an Id, a ZModel for the right hand and an
// FModel for the left.
template <class Row>
void Hold(const std::vector<Row>& rows, int id) {
    // The hands are emptied before any test that can return, so id 1 or an unknown id ends with
    // nothing held instead of the previous item.
    PutDownHold();
    eng::Object* body = FigureBody();
    if (!body || id == 1) return;
    const Row* row = Rows::FindById(rows, id);
    if (!row) return;
    UiManager& hub = *UiManager::_Instance;
    const eng::Object& figure = *Figure();
    if (!row->ZModel.empty())
        Hang(eng::Instantiate(row->ZModel), "WeaponR", *body, hub.WeaponRig, figure);
    if (!row->FModel.empty())
        Hang(eng::Instantiate(row->FModel), "WeaponL", *body, hub.WeaponLeft, figure);
}

}  // namespace

// Reads nothing from the save: body model and speed are fixed. The root is returned even when the
// body fails to load, and without a hub it is simply not registered as the player.
eng::Object* PlayerDz(float x, float y, float z) {
    eng::Object* figure = MakeRoot(x, y, z);
    figure->GetComponent<PlayerMoveAi>()->speed = 5;
    eng::Object* body = eng::Instantiate("Obj/Player/Player001");
    if (!body) {
        eng::Log::Debug("外装不存在");
    } else {
        body->SetName("Body");
        body->SetTag("Player");
        Place(*body, *figure, *figure);
        Animate(*body, "Animator/Player", false);
        body->AddComponent<PlayerAction>();
        auto* reach = body->AddComponent<eng::SphereCollider>();
        reach->isTrigger = true;
        const float scale = body->localScale().x != 0 ? body->localScale().x : 1.0f;
        reach->radius = 1.5f / scale;
        body->SetActive(false);  // the intro figure stands hidden
    }
    if (UiManager::_Instance) UiManager::_Instance->player = figure;
    return figure;
}

// The built figure keeps its body and mount shown: a hidden model plays no clip, and the figure
// would stay busy after its first action.
eng::Object* PlayerGenerate(float x, float y, float z) {
    ::Data* slot = SlotInPlay();
    // Tested before MakeRoot, so a failed call leaves no half-built figure in the scene and
    // hub.player untouched.
    if (!slot || slot->AcctonArchive.empty() || !UiManager::_Instance) return nullptr;
    ::Archive& r = slot->AcctonArchive.front();
    UiManager& hub = *UiManager::_Instance;
    eng::Object* figure = MakeRoot(x, y, z);
    ClearToTemplate(*figure);  // the gear's models stand in for the template's stand-in look
    auto* move = figure->GetComponent<PlayerMoveAi>();
    // The raised speed goes back into the record, so a later PlayerHZ on foot also reads 5.
    if (r.speed == 4) r.speed = 5;
    move->speed = r.speed;
    if (!r.isMount) {
        if (!AttachWalking(*figure, r)) eng::Log::Debug("外装不存在");
        hub.isplayerMount = 0;
        move->speed = r.speed;
        r.isMount = false;
        PlayerHurt();
        RangeOfWeapon(*figure, r.GearWeapon);
    } else {
        const Seat seat = SeatOf(r.GearCar);
        if (!AttachRiding(*figure, r, seat)) eng::Log::Debug("坐骑不存在");
        // The mount's speed goes to the mover only. r.speed keeps the walking speed, which
        // PlayerHZ restores when the figure dismounts.
        if (seat.row) move->speed = seat.row->Speen;
        FindRadius(*figure, 1);
        hub.isplayerMount = 1;
        r.isMount = true;
        PlayerHurt();
    }
    // Set once the gear is attached, so PlayerHurt above still ran with the earlier value of
    // hub.player.
    hub.player = figure;
    // A game saved with no hit points left comes back to the death it left in.
    if (r.Hp <= 0) Dieing();
    return figure;
}

// Rebuilds under the same root, so the figure's position, its mover and references to it survive a
// change of gear. Here hub.isplayerMount decides and is copied into the record; in PlayerGenerate
// the record decides and sets the hub. A caller that mounts or dismounts must therefore change
// isplayerMount first.
void PlayerHZ() {
    eng::Object* figure = Figure();
    if (!figure) return;
    UiManager& hub = *UiManager::_Instance;
    ::Archive& r = hub.PlayerRecord();
    const glm::vec3 at = figure->position();
    r.PlaceX = at.x;
    r.PlaceY = at.y;
    r.PlaceZ = at.z;
    ClearToTemplate(*figure);
    auto* move = figure->GetComponent<PlayerMoveAi>();
    if (hub.isplayerMount == 1) {
        r.isMount = true;
        const Seat seat = SeatOf(r.GearCar);
        if (!AttachRiding(*figure, r, seat)) return;
        if (seat.row && move) move->speed = seat.row->Speen;
        // A mounted figure gets a fixed radius of 1 in place of its weapon's MaxRange, which comes
        // back on the walking branch.
        FindRadius(*figure, 1);
    } else if (hub.isplayerMount == 0) {
        r.isMount = false;
        AttachWalking(*figure, r);
        if (move) move->speed = r.speed;
        RangeOfWeapon(*figure, r.GearWeapon);
    }
}

// A tool in the record goes before the weapon; Tool 0 means none, and id 1 of either kind means
// empty hands. With Tool 0 and GearWeapon 7 the figure holds weapon 7, with Tool 1 it holds
// nothing whatever the weapon.
void PlayerHold() {
    UiManager* hub = UiManager::_Instance.get();
    // AttachRiding hangs no hand models, so a mounted figure is left as it is.
    if (!hub || !hub->player || hub->isplayerMount == 1) return;
    const ::Archive& r = hub->PlayerRecord();
    if (r.Tool != 0) {
        if (r.Tool == 1) return PutDownHold();
        return HoldTool(r.Tool);
    }
    if (r.GearWeapon == 1) return PutDownHold();
    HoldWeapon(r.GearWeapon);
}

void PutDownHold() {
    eng::Object* body = FigureBody();
    if (!body) return;
    UiManager& hub = *UiManager::_Instance;
    // Clears everything under both hand bones, whether it came from the gear build or from an
    // earlier Hold. A bone with an empty name or missing from the body is skipped.
    for (const std::string& bone : {hub.WeaponLeft, hub.WeaponRig}) {
        eng::Object* holder = bone.empty() ? nullptr : body->Find(bone);
        if (!holder) continue;
        for (const auto& held : holder->children()) eng::Destroy(held.get());
    }
}

void HoldWeapon(int weaponId) {
    Hold(DataManager::_Instance->weapon, weaponId);
}

void HoldTool(int toolId) {
    Hold(DataManager::_Instance->tool, toolId);
}

// Returns 1 when the choice is accepted and 0 when it is refused. Id 0 is accepted without
// touching the record; another id must be among the slot's own AcctonTool rows before it is
// stored. The model in the hand does not change until PlayerHold or HoldTool runs.
int PlayerToolCut(int toolId) {
    if (toolId == 0) return 1;
    ::Data* slot = SlotInPlay();
    if (!slot || slot->AcctonArchive.empty()) return 0;
    if (!Rows::FindById(slot->AcctonTool, toolId)) return 0;
    slot->AcctonArchive.front().Tool = toolId;
    return 1;
}

}  // namespace Tools
