/*
 * Drives an animal from idling through flight or fight to a carcass the player can work on.
 * Trigger contacts and hits choose a target in Go and raise isAtt; FixedUpdate reads both on each
 * physics step and moves the animal. FightStep only starts the attack clip, while the damage is
 * dealt in SubtractHp. When Hp runs out, Form goes from 0 to 1, which shuts off the reactions, and
 * BotanyOne then spends the carcass's uses. Init must run before the death, since HpInsufficient
 * reads ACC.Num.
 */
#include "player/PreyMoveAi.h"

#include <string>

#include "guests/VehicleSteps.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Scene.h"
#include "platform/sound/AudioSource.h"
#include "player/CombatTools.h"
#include "player/LootTools.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "player/SectorDetect.h"
#include "player/SleepPanel/SleepPanelCtrl.h"
#include "player/SleepPanel/SleepPanelManager.h"
#include "player/WorkRule.h"
#include "progression/ProgressionTools.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/PlayerBuff.h"
#include "world/MapResN.h"

ENG_REGISTER(PreyMoveAi)

namespace {

constexpr int kFlees = 1;
// Disregards a figure that comes near, but ByAtt does not test for it, so such an animal still
// fights once it is hit. Categories other than these two fight on sight.
constexpr int kIgnores = 2;
constexpr int kRemoved = 0;  // Del: the used-up carcass leaves the scene at once
constexpr int kStays = 1;    // Del: it stays until its time is over
constexpr int kCarcassLayer = 22;
constexpr int kUsedUpLayer = 30;  // never searched by the figure's target picking

float StepLength() {
    return eng::Time::fixedDeltaTime();
}

::Archive* Record() {
    UiManager* hub = UiManager::_Instance.get();
    return hub && hub->playerdata ? &hub->PlayerRecord() : nullptr;
}

// A missing record counts as dead, so animals start nothing before a save is loaded.
bool PlayerAlive() {
    const ::Archive* record = Record();
    return record && record->Hp > 0;
}

PlayerMoveAi* Figure() {
    UiManager* hub = UiManager::_Instance.get();
    return hub && hub->player ? hub->player->GetComponent<PlayerMoveAi>() : nullptr;
}

}  // namespace

void PreyMoveAi::Init() {
    if (!Tools::PlayerToil(ToilId)) return;  // no carcass uses: TimesNumber and ACC.Num stay 0
    ACC = CopyWorkRule(*this, "PreyMoveAi");
}

eng::Animator* PreyMoveAi::Ani() const {
    return gameObject()->GetComponent<eng::Animator>();
}

void PreyMoveAi::Face(const glm::vec3& target) {
    VehicleSteps::Face(*gameObject(), VehicleSteps::AtOwnHeight(*gameObject(), target));
}

void PreyMoveAi::OnTriggerEnter(eng::Collider* other) {
    Notice(other, true);
}

// Needed besides the enter event: a figure that stands up inside the trigger is noticed then, and
// one still there after Calm has dropped it is engaged again.
void PreyMoveAi::OnTriggerStay(eng::Collider* other) {
    Notice(other, false);
}

void PreyMoveAi::Notice(eng::Collider* other, bool entering) {
    if (Form == 1 || !other || Hp <= 0 || !PlayerAlive()) return;
    eng::Object* o = other->object();
    if (!o) return;
    if (o->tag() == "CJZD") {
        // Only on entry, or the end point would shift on each step of contact. FindOther leaves
        // isAtt alone, so an idle animal just turns while a fleeing one changes course.
        if (entering) FindOther(o);
        return;
    }
    if (o->tag() != "Role" || Category == kIgnores) return;
    auto* figure = o->GetComponent<PlayerMoveAi>();
    if (!figure) return;
    Engage(*o, figure->switcher == Switch::Crouch);
}

void PreyMoveAi::Engage(eng::Object& figure, bool crouching) {
    // A fleeing animal keeps its flight while the figure stays in its trigger.
    if (Category == kFlees && isAtt) return;
    if (crouching) {
        // A crouching figure is noticed only inside the watch sector. The test repeats while it
        // stays in the trigger, so creeping into view later still counts.
        if (!SectorDetect::UmbrellaAttact(*gameObject(), figure, kWatchAngle, kWatchRadius)) return;
        Go = &figure;
        if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Skill();
    } else {
        Go = &figure;
    }
    // Go must be set by now, because FindEnd measures the flight from it.
    if (Category == kFlees) FindEnd();
    isAtt = true;
}

void PreyMoveAi::ByAtt(eng::Object* other) {
    if (Form == 1 || Hp <= 0 || !other || other->tag() != "Role" || !PlayerAlive()) return;
    if (Category == kFlees) {
        // A hit during flight does not choose a new end point; the animal finishes the run it is
        // on.
        if (isAtt) return;
        Go = other;
        FindEnd();
    } else {
        Go = other;
    }
    isAtt = true;
}

void PreyMoveAi::FixedUpdate() {
    eng::Animator* ani = Ani();
    if (Form == 0) {
        if (Hp <= 0) {
            // The death is handled in one step: with Form at 1, later steps skip this block and go
            // straight to the Over countdown.
            Form = 1;
            gameObject()->SetLayer(kCarcassLayer);
            if (isTrue) HpInsufficient();
            isTrue = false;
            return;
        }
        if (!isAtt) {
            if (ani) ani->SetFloat("Speed", 0);
        } else if (Category == kFlees) {
            FlightStep();
            // Arrival ends the flight, and the next contact or hit can start a new one.
            if (VehicleSteps::Distance(*gameObject(), End) < kArrived) Calm();
        } else if (!Go) {
            isAtt = false;
            return;
        } else {
            FightStep(*Go);
            if (!PlayerAlive()) Calm();
        }
    }
    if (Over) {
        // Counts down in seconds of physics time, so an OverTime of 1 with steps of 0.02 lasts
        // about 50 steps. The carcass goes then even if it has uses left.
        OverTime -= StepLength();
        if (OverTime <= 0) eng::Destroy(gameObject());
    }
}

void PreyMoveAi::Calm() {
    Go = nullptr;
    isAtt = false;
    if (eng::Animator* ani = Ani()) ani->SetFloat("Speed", 0);
}

void PreyMoveAi::FlightStep() {
    Face(End);
    if (eng::Animator* ani = Ani()) {
        ani->SetBool("isAtt", true);
        ani->SetFloat("Speed", RunSpeed);
    }
    // Speed times step length keeps the pace independent of the step rate: RunSpeed 5 with a step
    // of 0.02 moves 0.1.
    VehicleSteps::StepToward(*gameObject(), End, RunSpeed * StepLength());
}

void PreyMoveAi::FightStep(eng::Object& target) {
    eng::Animator* ani = Ani();
    if (VehicleSteps::Distance(*gameObject(), target.position()) < kReach) {
        Face(target.position());
        isBusy = true;
        if (ani) {
            ani->SetFloat("Speed", 0);
            ani->SetTrigger("Attack");
            ani->SetBool("Combat", true);
        }
        return;
    }
    // While isBusy is set the animal stays where it is, even if the target has left its reach, so
    // it does not slide along during an attack.
    if (isBusy) return;
    Face(target.position());
    if (ani) {
        ani->SetFloat("Speed", RunSpeed);
        ani->SetBool("Combat", true);
    }
    VehicleSteps::StepToward(*gameObject(), target.position(), RunSpeed * StepLength());
}

void PreyMoveAi::FindEnd() {
    eng::Object* from = Go.get();
    if (!from) return;
    const glm::vec3 at = gameObject()->position();
    glm::vec3 away = at - from->position();
    const float length = glm::length(away);
    // Skipped when both stand on the same spot, which would divide by zero; End then keeps the
    // animal's own x and z. Otherwise, with the figure at x 7, z 1 and the animal at x 10, z 5 on
    // the same height, the direction is 0.6 and 0.8 of kFleeDistance.
    if (length > 0) away /= length;
    End = glm::vec3(at.x + kFleeDistance * away.x, kGroundHeight, at.z + kFleeDistance * away.z);
    Face(End);
}

void PreyMoveAi::FindOBJ() {
    if (eng::Object* from = Go.get()) Face({from->position().x, kGroundHeight, from->position().z});
}

void PreyMoveAi::FindOther(eng::Object*) {
    const glm::vec3 at = gameObject()->position();
    const glm::vec3 right = gameObject()->right();
    const glm::vec3 side(right.x, at.y, right.z);
    const glm::vec3 v = glm::length(side) > 0 ? kFleeDistance * glm::normalize(side) : glm::vec3(0);
    End = {at.x + v.x, kGroundHeight, at.z + v.z};
    Face(End);
}

void PreyMoveAi::FindLeave(eng::Object* ZD) {
    if (!ZD) return;
    const glm::vec3 at = gameObject()->position();
    const glm::vec3 zd = ZD->position();
    // Each axis is chosen by itself, so the flight is always diagonal. With ZD at x 4, z 9 and the
    // animal at x 6, z 2, x grows and z shrinks by kFleeDistance; equal coordinates count as
    // growing.
    End = {zd.x > at.x ? at.x - kFleeDistance : at.x + kFleeDistance, kGroundHeight,
           zd.z > at.z ? at.z - kFleeDistance : at.z + kFleeDistance};
    Face(End);
}

void PreyMoveAi::SubtractHp() {
    UiManager* hub = UiManager::_Instance.get();
    // Like every other attacker it does nothing while attacks are off (cutscenes, rides, death).
    if (!Go || !hub || !hub->isWhetherAttack) return;
    // Reach is measured again because the target may have moved since the attack began.
    if (VehicleSteps::Distance(*gameObject(), Go->position()) > kReach) return;
    // A sleeper wakes before the blow lands.
    if (hub->isSleepNow)
        if (SleepPanelCtrl* sleep = SleepPanelManager::CtrlOfHub()) sleep->Sleep();
    ::Archive* record = Record();
    if (!record || record->Hp <= 0) return;
    // The record's Hp is what PlayerAlive reads; the figure's own copy is lowered by the same
    // amount to keep the two in step.
    record->Hp -= Attack;
    if (auto* figure = Go->GetComponent<PlayerMoveAi>()) figure->Hp -= Attack;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
    Tools::SubtractHp(Go->position(), Attack, 1);
    Tools::Dieing();
}

void PreyMoveAi::AttRepel() {
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* figure = hub ? hub->player.get() : nullptr;
    if (!figure) return;
    const glm::vec3 away = gameObject()->position() - figure->position();
    // Normalizing a zero vector has no valid result, so an animal exactly on the figure is not
    // pushed. The height part of the push is dropped below, keeping the animal at its level.
    if (glm::length(away) <= 0) return;
    const glm::vec3 u = 0.2f * glm::normalize(away);
    gameObject()->SetPosition(gameObject()->position() + glm::vec3(u.x, 0, u.z));
}

void PreyMoveAi::HpInsufficient() {
    isBusy = true;
    eng::Object& self = *gameObject();
    if (ACC.Num == 0) self.SetTag("Untagged");  // a carcass without uses is no longer prey
    if (eng::Animator* ani = Ani()) {
        ani->SetTrigger("Die");
        ani->SetBool("isDel", true);
        ani->SetFloat("Speed", 0);
    }
    for (const auto& child : self.children())
        if (child->name() == "Jsy") self.scene()->Destroy(child.get());
    DieDrop();
    for (const auto& child : self.children())
        if (child->name() == "ND") self.scene()->Destroy(child.get());
    Go = nullptr;
    Over = true;
    isTrue = false;
    if (ResNum > 0) {
        if (auto* point = self.GetComponent<MapResN>()) point->ResN();
        // Zeroed so that the spawn point is told of this death only once.
        ResNum = 0;
    }
}

void PreyMoveAi::DieDrop() {
    Tools::DeathPayout(DieExp, DieDropNpc, DieDropId, *gameObject());
}

void PreyMoveAi::BotanyOne() {
    if (!PlantKind || TimesNumber == 0 || toilstate == Toilstate::ToilFalse) return;
    if (auto* source = gameObject()->GetComponent<eng::AudioSource>())
        if (const ::Archive* record = Record()) {
            source->SetVolume(record->Sound);
            source->PlayOneShot(source->Clip());
        }
    // Rewards come with the last use. With TimesNumber 3 the first two uses only cost, and the
    // third costs, pays and closes the carcass through toilstate. A negative number pays on its
    // first use and is closed at once.
    if (TimesNumber < 0 || TimesNumber == 1) {
        toilstate = Toilstate::ToilFalse;
        PayCosts();
        PayRewards();
    } else {
        PayCosts();
    }
    if (TimesNumber < 0) return;  // unlimited: its one rewarding use has used it up
    TimesNumber -= 1;
    // Runs after the decrement, since it acts only when TimesNumber has reached 0.
    DieCancel();
}

void PreyMoveAi::PayCosts() {
    Tools::PlayerDeductEp(CostEp);
    if (PropId > 0 && PropQTY > 0) Tools::PlayerCosProp(PropId, PropQTY);
}

void PreyMoveAi::PayRewards() {
    PayWorkRewards(ACC, *gameObject(), Tools::DropAllHop);
}

void PreyMoveAi::DieCancel() {
    if (TimesNumber != 0 || (ACC.Del != kRemoved && ACC.Del != kStays)) return;
    // The kill itself was counted for the tasks when the animal fell; the carcass is not
    // counted a second time.
    Tools::ClearFigureTarget();
    eng::Object& self = *gameObject();
    // The layer has to change before FindEBt below looks for a new target, or the search could
    // pick this carcass again.
    self.SetLayer(kUsedUpLayer);
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) {
        hud->Opt = 0;
        hud->Refresh();
    }
    if (PlayerMoveAi* figure = Figure()) figure->FindEBt();
    // With kStays the object is left to the OverTime countdown in FixedUpdate.
    if (ACC.Del != kRemoved) return;
    if (eng::Object* parent = self.parent())
        if (auto* box = parent->GetComponent<eng::BoxCollider>()) box->SetEnabled(true);
    eng::Destroy(&self);
}

void PreyMoveAi::GuideR() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->DiaryR();
    Tools::SaveAccountInPlay();
    // Drops pending timed calls of this method, so a repeating schedule ends after one run.
    CancelInvoke("GuideR");
}
