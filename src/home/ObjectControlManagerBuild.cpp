// The build-mode handlers of a unit: a tap selects it and shows its buttons, a drag moves the
// selected building over the ground in whole units, a release lets a living unit walk again.
// Outside build mode a tap on a storage box opens it where the player figure stands at it.

#include <cmath>

#include "home/BuildPanel/BuildPanelCtrl.h"
#include "home/BuildPanel/BuildPanelManager.h"
#include "home/BuildTools.h"
#include "home/BuildingSize.h"
#include "home/MailBoxPanel/MailBoxPanelCtrl.h"
#include "items/BoxPanel/BoxPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEvent.h"
#include "player/ObjectControlManager.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace {

// The button set UpBtn asks for when its kind is 0, instead of the sets listed for the unit's id.
constexpr int kPendingSet = 1;
constexpr int kStorageBox = 5;  // the object type of a storage box
constexpr int kMailbox = 4417;  // the placed mailbox: outside build mode a tap opens the letters

// A missing hub counts as not building, so a handler that has passed this test may use the hub
// without checking it again.
bool InBuildMode() {
    const UiManager* hub = UiManager::_Instance.get();
    return hub && hub->isBuild;
}

// The object that is moved as the unit: the model's parent, or the model itself when it has none.
// The result is never null, and the cast lets callers holding a const model move it.
eng::Object* RootOf(const eng::Object& model) {
    return model.parent() ? model.parent() : const_cast<eng::Object*>(&model);
}

void SetGravity(eng::Object& model, bool on) {
    if (auto* body = model.GetComponent<eng::Rigidbody>()) body->useGravity = on;
}

// Keeps one decimal: 1.26 becomes 12.6, rounds to 13 and returns as 1.3.
float RoundToTenth(float v) {
    return std::round(v * 10.0f) / 10.0f;
}

// A placed box opens only while the player figure's target is this box: the box found is the
// record at the position of the target's parent.
void OpenAsBox(ObjectControlManager& unit) {
    const UiManager* hub = UiManager::_Instance.get();
    if (unit.type != kStorageBox || unit.BuilInt != 0 || !hub || !hub->player) return;
    auto* mover = hub->player->GetComponent<PlayerMoveAi>();
    if (!mover || !mover->go || mover->go->parent() != RootOf(*unit.gameObject())) return;
    BoxPanelCtrl::OpenBeside(unit.Id);
}

::BuildingSize* FootprintOf(const ObjectControlManager& unit) {
    return unit.Building ? unit.Building->GetComponent<::BuildingSize>() : nullptr;
}

}  // namespace

void ObjectControlManager::Start() {
    // Remembered as the place FwPoint puts the unit back to.
    BuilPos = RootOf(*gameObject())->localPosition();
    // A unit without a leg yet stands at its first destination and takes a leg at once.
    if (Place == glm::vec3(0)) Place = RootOf(*gameObject())->position();
}

// In build mode a tap first clears away a leftover AtPresentObj, then undoes the selection of
// another unit, and then selects this one. A tap on the unit already selected stops after the
// first of these.
void ObjectControlManager::OnPointerClick(const eng::PointerEvent&) {
    // Outside build mode a placed box opens its cells and the mailbox its letters.
    if (!InBuildMode()) {
        if (Id == kMailbox) return MailBoxPanelCtrl::OpenFor(RootOf(*gameObject()));
        return OpenAsBox(*this);
    }
    UiManager& hub = *UiManager::_Instance;
    // An AtPresentObj at exactly this unit's position is kept; one standing elsewhere is destroyed
    // together with its root.
    if (hub.AtPresentObj && hub.AtPresentObj->position() != gameObject()->position()) {
        Tools::DestroyRoot(hub.AtPresentObj.get());
        hub.AtPresentObj = nullptr;
    }
    if (isTarget) return;
    if (eng::Object* other = hub.OptForObject.get()) {
        if (auto* unit = other->GetComponent<ObjectControlManager>()) {
            // FwPoint finds its unit through the hub's OptForObject, so it has to run before that
            // reference is cleared below.
            unit->FwPoint();
            unit->isTarget = false;
            if (auto* size = FootprintOf(*unit)) {
                size->isOK = true;
                size->ShowLook(false);
            }
        }
        Tools::ScriptedCamera(false);
        Tools::MaterColorEntity(other);
        if (BuildPanelCtrl* ctrl = BuildPanelManager::CtrlOfHub()) ctrl->BtnFalse();
        hub.OptForObject = nullptr;
    }
    Select();
}

// Marks House as the selection when there is one, otherwise the model itself. Later handlers look
// for the unit's script on that marked object, while isTarget is set on this script. The hub must
// exist.
void ObjectControlManager::Select() {
    UiManager& hub = *UiManager::_Instance;
    hub.OptForObject = House ? House.get() : gameObject();
    Tools::MaterColor(hub.OptForObject.get());
    isTarget = true;
    if (auto* size = FootprintOf(*this)) {
        size->ShowLook(true);
        size->OpenColor();
    }
    Tools::ScriptedCamera(true);
    UpBtn(1);
}

// Kind 0 shows the pending set; another kind shows the button set of each Object row with this
// unit's id. The loop doesn't stop at the first match, because one id may own several rows.
// Without a build panel nothing happens.
void ObjectControlManager::UpBtn(int kind) {
    BuildPanelCtrl* ctrl = BuildPanelManager::CtrlOfHub();
    if (!ctrl) return;
    const bool countdown = HP <= 0;
    if (kind == 0) return ctrl->ShowBtn(kPendingSet, countdown);
    for (const ::Config& row : DataManager::_Instance->Object)
        if (row.AttributeId == Id) ctrl->ShowBtn(row.ButtonId, countdown);
}

// Works on the unit the hub has selected, which need not be this one. It returns to BuilPos only
// if FindArchitecture finds something for its id at that position; otherwise it stays where it was
// dragged.
void ObjectControlManager::FwPoint() {
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* selected = hub ? hub->OptForObject.get() : nullptr;
    auto* unit = selected ? selected->GetComponent<ObjectControlManager>() : nullptr;
    if (!unit || !Tools::FindArchitecture(unit->Id, unit->BuilPos)) return;
    RootOf(*selected)->SetLocalPosition(unit->BuilPos);
}

// Turns a screen point into a world point on the plane that passes through _target and faces the
// camera. Depth is measured along the camera's forward direction, so a slanted ray has to go
// further: depth 10 with a dot product of 0.8 gives 12.5 along the ray. A ray that doesn't run
// forward would divide by zero or land behind the camera, so its origin is returned instead.
glm::vec3 ObjectControlManager::PointAtTargetDepth(glm::vec2 screen) const {
    const eng::Camera* camera = _currentCamera.get();
    if (!camera || !_target) return glm::vec3(0);
    const eng::Object& eye = *camera->gameObject();
    const glm::vec3 forward = eye.forward();
    const float depth = glm::dot(_target->position() - eye.position(), forward);
    const eng::Ray ray = camera->ScreenPointToRay(screen);
    const float along = glm::dot(ray.direction, forward);
    if (along <= 0) return ray.origin;
    return ray.origin + ray.direction * (depth / along);
}

void ObjectControlManager::OnPointerDown(const eng::PointerEvent& event) {
    PressAt(event.position);
}

// dian is the anchor of the drag: DragTo measures movement from it, so the press must come first.
void ObjectControlManager::PressAt(glm::vec2 screen) {
    if (!InBuildMode()) return;
    dian = PointAtTargetDepth(screen);
}

void ObjectControlManager::OnDrag(const eng::PointerEvent& event) {
    DragTo(event.position);
}

// Moves _target by whole units and shifts dian by the same amount, so the remainder carries over
// to the next event. With dx at 2.7 the target moves 2 and 0.7 stays pending; another 0.3 gives
// the next step. Truncation treats both directions alike: -1.4 moves by -1.
void ObjectControlManager::DragTo(glm::vec2 screen) {
    if (!InBuildMode() || !isTarget || !_target) return;
    const glm::vec3 p = PointAtTargetDepth(screen);
    const glm::vec3 at = _target->position();
    // The height comes from the root's local position, and the y of the dragged point is ignored.
    glm::vec3 to{at.x, RootOf(*gameObject())->localPosition().y, at.z};
    const float dx = p.x - dian.x, dz = p.z - dian.z;
    if (std::abs(dx) >= 1) {
        const float s = std::trunc(dx);
        dian.x += s;
        to.x = at.x + s;
    }
    if (std::abs(dz) >= 1) {
        const float s = std::trunc(dz);
        dian.z += s;
        to.z = at.z + s;
    }
    _target->SetPosition(to);
    // The flag reads in reverse: false means a drag has taken place. Release tests for that and
    // sets it back to true for a living unit.
    isDrag = false;
    if (IsLivingUnit()) {
        iswalk = iskai = isspeed = false;
        if (auto* animator = GetComponent<eng::Animator>()) animator->SetFloat("Speed", 0);
    }
    // Gravity stays off while the unit is held, so that the body is not pulled down between drag
    // events; Release turns it on again.
    SetGravity(*gameObject(), false);
}

void ObjectControlManager::OnPointerUp(const eng::PointerEvent&) {
    Release();
}

// After a drag, a living unit that isn't dormant is set down on a grid of tenths and its walking
// flags are restored. Gravity returns for each unit released in build mode, dragged or not.
void ObjectControlManager::Release() {
    if (!InBuildMode()) return;
    if (IsLivingUnit() && !isDrag && !IsDormant()) {
        eng::Object* root = RootOf(*gameObject());
        const glm::vec3 at = root->position();
        root->SetLocalPosition({RoundToTenth(at.x), RoundToTenth(at.y), RoundToTenth(at.z)});
        isspeed = true;
        Stochastic();
        iswalk = iskai = isDrag = true;
    }
    SetGravity(*gameObject(), true);
}

// Acts as a toggle across units: while another one is selected, this call only drops that
// selection, and a second call is needed to select this unit. Unlike OnPointerClick, it neither
// puts the other unit back nor touches its footprint, and it doesn't test for build mode.
void ObjectControlManager::Onpointer() {
    UiManager& hub = *UiManager::_Instance;
    if (isTarget) return;
    if (eng::Object* other = hub.OptForObject.get()) {
        if (auto* unit = other->GetComponent<ObjectControlManager>()) unit->isTarget = false;
        Tools::ScriptedCamera(false);
        Tools::MaterColorEntity(other);
        if (BuildPanelCtrl* ctrl = BuildPanelManager::CtrlOfHub()) ctrl->BtnFalse();
        hub.OptForObject = nullptr;
        return;
    }
    hub.OptForObject = House ? House.get() : gameObject();
    Tools::MaterColor(hub.OptForObject.get());
    isTarget = true;
    if (auto* size = FootprintOf(*this)) size->ShowLook(true);
    Tools::ScriptedCamera(true);
    UpBtn(1);
}

// Tests the current mouse position, not the position of a pointer event.
bool ObjectControlManager::IsUI(const eng::EventSystem& caster) const {
    return caster.RaycastUI(eng::Input::mousePosition()) != nullptr;
}

// Scatters the scenery listed for this unit's id as children of the model, each piece with a
// random turn and 0.5 to 0.8 of its own scale. Places stay 0.2 inside the area: an AreaX of 3
// gives x from -2.8 to 2.8.
void ObjectControlManager::Rand_Generate() {
    eng::Random& random = eng::Random::Shared();
    eng::Engine& engine = eng::Engine::Current();
    const float rootY = RootOf(*gameObject())->position().y;
    for (const ::Scenery& row : DataManager::_Instance->scenery) {
        if (row.ObjectId != Id) continue;
        const int n = random.Range(row.Min, row.Max);
        auto source = engine.resources().LoadTemplate(row.SceneryId);
        // A template that fails to load gives no pieces for its row, and the remaining rows are
        // still tried.
        for (int i = 0; i < n && source; ++i) {
            eng::Object* piece =
                source->Instantiate(engine.scene(), engine.resources(), gameObject());
            if (!piece) break;
            piece->SetLocalPosition({random.Range(-(AreaX - 0.2f), AreaX - 0.2f), rootY + 2,
                                     random.Range(-(AreaY - 0.2f), AreaY - 0.2f)});
            piece->SetLocalEulerAngles({0, float(random.Range(-180, 180)), 0});
            piece->SetLocalScale(piece->localScale() * random.Range(0.5f, 0.8f));
        }
    }
}
