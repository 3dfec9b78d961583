/*
 * Holds the figure's basic state changes: stick movement, scripted walks and turns, crouching, and
 * saving its place. Yd and Dj work as a pair through the HUD's `isMove`, each doing nothing when
 * the flag already has its value, and they switch the rigidbody's constraints along with the
 * animation. A repeating timer and the exit action both save through StorageLocation. Cutscene
 * motion runs in FixedUpdate until its step helper reports arrival.
 */
#include "player/PlayerMoveAi.h"

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "shell/ToolsSave.h"
#include "shell/UiManager.h"
#include "world/Joystick.h"
#include "world/PlotSteps.h"
#include "world/TravelTools.h"

ENG_REGISTER(PlayerMoveAi)

namespace {

void SetSpeed(eng::Animator* animator, float value) {
    if (animator) animator->SetFloat("Speed", value);
}

void Freeze(eng::Rigidbody* body, int bits) {
    if (body) body->SetConstraints(bits);
}

bool Riding() {
    return UiManager::_Instance && UiManager::_Instance->isplayerMount != 0;
}

}  // namespace

eng::Animator* PlayerMoveAi::BodyAnimator() const {
    eng::Object* body = gameObject()->Find("Body");
    return body ? body->GetComponent<eng::Animator>() : nullptr;
}

// While riding, the run animation belongs to the mount's "Car" child; without one the result is
// null, which SetSpeed ignores.
eng::Animator* PlayerMoveAi::MoveAnimator() const {
    if (!Riding()) return BodyAnimator();
    eng::Object* car = gameObject()->Find("Car");
    return car ? car->GetComponent<eng::Animator>() : nullptr;
}

void PlayerMoveAi::Start() {
    rig = GetComponent<eng::Rigidbody>();
    mmRigidbody = rig;
    if (eng::Object* laser = gameObject()->Find("Laser")) {
        Laser = laser->GetComponent<eng::LineRenderer>();
        laser->SetPosition(gameObject()->position() + glm::vec3(0, 0.5f, 0));
        if (eng::LineRenderer* line = Laser.get()) line->SetEnabled(false);
    }
    InvokeRepeating("DingshiCd", kSaveEvery, kSaveEvery);
    isLine = false;
}

void PlayerMoveAi::FixedUpdate() {
    eng::Object& self = *gameObject();
    if (isPlot) {
        Freeze(mmRigidbody.get(), eng::Rigidbody::kFreezeRotation);
        SetSpeed(BodyAnimator(), speedplot);
        // The walk gets this step's length: a speedplot of 3 with a 0.02 s step allows 0.06 units.
        if (PlotSteps::Walk(self, destination, eng::Time::fixedDeltaTime() * speedplot)) {
            SetSpeed(BodyAnimator(), 0);
            isPlot = false;
        }
    }
    if (RotisPlot) {
        // Turning needs the y axis free. When a walk and a turn run together, this later call
        // replaces the constraints set above.
        Freeze(mmRigidbody.get(),
               eng::Rigidbody::kFreezeRotationX | eng::Rigidbody::kFreezeRotationZ);
        if (PlotSteps::Turn(self, Rotdestination, Rotspeedplot)) RotisPlot = false;
    }
}

void PlayerMoveAi::DingshiCd() {
    // If the flag is cleared at 70 s, the tick at 90 s only sets it again and the one at 120 s
    // saves.
    if (!isStorageLocation) {
        isStorageLocation = true;
        return;
    }
    StorageLocation();
}

void PlayerMoveAi::StorageLocation() {
    if (!UiManager::_Instance) return;
    ::Archive& record = UiManager::_Instance->PlayerRecord();
    // The stored place stays as it was before the figure's hit points ran out.
    if (record.Hp <= 0) return;
    const glm::vec3 at = gameObject()->localPosition();
    record.PlaceX = at.x;
    record.PlaceY = at.y;
    record.PlaceZ = at.z;
    Tools::SaveAccountInPlay();
}

void PlayerMoveAi::FindEBt() {
    Invoke("FindEB", 0.5f);
}

void PlayerMoveAi::Init() {
    switcher = Switch::NormalIdle;
    rig = GetComponent<eng::Rigidbody>();
    controller = GetComponent<eng::CapsuleCollider>();
    // The listeners go on each call, so a crouch starting or ending removes them too.
    if (::Joystick* stick = end.get()) stick->OnValueChanged.RemoveAllListeners();
}

void PlayerMoveAi::Yd() {
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    if (!hud || hud->isMove) return;
    hud->isMove = true;
    Freeze(rig.get(), eng::Rigidbody::kFreezeRotation);
    if (Riding()) speed = kRidingSpeed;
    SetSpeed(MoveAnimator(), speed);
}

void PlayerMoveAi::Dj() {
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    if (!hud || !hud->isMove) return;
    hud->isMove = false;
    // Position and rotation are both locked, so physics cannot push a standing figure; Yd frees
    // the position again.
    Freeze(rig.get(), eng::Rigidbody::kFreezeAll);
    SetSpeed(MoveAnimator(), 0);
}

void PlayerMoveAi::SkillRelease(bool type) {
    if (eng::Animator* body = BodyAnimator()) body->SetBool("Crouch", type);
    speed = type ? BuffSpeeed : Ospeed;
    // Init sets the state to idle, so the new state has to be assigned after it.
    Init();
    BuffAttack = type ? 3 : 1;
    switcher = type ? Switch::Crouch : Switch::NormalIdle;
}

void PlayerMoveAi::SkillAtt() {
    if (eng::Animator* body = BodyAnimator()) body->SetBool("Crouch", false);
    speed = Ospeed;
    Init();
    BuffAttack = 1;
    switcher = Switch::Fight_Attack;
}

void PlayerMoveAi::CrounchPlayer() {
    if (UiManager::_Instance && UiManager::_Instance->isplayerMount == 1) return;
    if (eng::Animator* body = BodyAnimator()) body->SetBool("Crouch", false);
}

void PlayerMoveAi::Into() {
    isBusy = true;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Opt = OptCode::None;
    // StorageLocation does not look at this flag, so the save below still happens; only the next
    // timer tick is skipped.
    isStorageLocation = false;
    // Saved before the travel call, so the record holds the place where the figure left.
    StorageLocation();
    Tools::MapShift(gameObject()->name());
}
