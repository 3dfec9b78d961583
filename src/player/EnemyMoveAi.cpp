/*
 * Runs a hostile creature from first sight to removal. Trigger contacts store the figure in Go and
 * set isYd unless it crouches; fixed steps turn that into IsFollow, by distance in Alerted or by a
 * sector test in Watch, and Chase then moves or attacks through EnemtMover. An attack itself just
 * starts a clip and sets isBusy: damage, shots and the release of isBusy come from the clip event
 * methods. At 0 hit points the death is handled once and a countdown to removal starts. While the
 * hub's attack flag is off, all but the death handling waits.
 */
#include "player/EnemyMoveAi.h"

#include <string_view>

#include "guests/VehicleSteps.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Scene.h"
#include "player/CombatTools.h"
#include "player/LootTools.h"
#include "player/PlayerMoveAi.h"
#include "player/ReadPanel/ReadPanelCtrl.h"
#include "player/ReadPanel/ReadPanelManager.h"
#include "player/SectorDetect.h"
#include "player/SleepPanel/SleepPanelCtrl.h"
#include "player/SleepPanel/SleepPanelManager.h"
#include "player/Trajectory.h"
#include "shell/UiManager.h"
#include "world/MapResN.h"

ENG_REGISTER(EnemyMoveAi)

namespace {

float StepLength() {
    return eng::Time::fixedDeltaTime();
}

bool AttacksOn() {
    return UiManager::_Instance && UiManager::_Instance->isWhetherAttack;
}

eng::Object* PlayerFigure() {
    return UiManager::_Instance ? UiManager::_Instance->player.get() : nullptr;
}

// The attack of a category: how near the target must be, the sector's radius, "AttType".
struct Style {
    float reach;
    float radius;
    int attType;
};
// Categories 1 to 3 pick rows 0 to 2, so category 2 gets reach 6, radius 7 and AttType 4. Other
// categories get null, and EnemtMover treats 4 in a branch of its own.
const Style* StyleOf(int category) {
    static constexpr Style kStyles[] = {{EnemyMoveAi::kCloseReach, 3, 1},
                                        {EnemyMoveAi::kFarReach, 7, 4},
                                        {EnemyMoveAi::kCloseReach, 3, 2}};
    return category >= 1 && category <= 3 ? &kStyles[category - 1] : nullptr;
}

}  // namespace

eng::Animator* EnemyMoveAi::Ani() const {
    return gameObject()->GetComponent<eng::Animator>();
}

eng::Object* EnemyMoveAi::Target() {
    if (!Go && (IsFollow || isYd)) Forget();  // the figure left the scene
    return Go.get();
}

void EnemyMoveAi::Forget() {
    Go = nullptr;
    IsFollow = false;
    isYd = false;
}

void EnemyMoveAi::OnTriggerEnter(eng::Collider* other) {
    Notice(other, true);
}

void EnemyMoveAi::OnTriggerStay(eng::Collider* other) {
    Notice(other, false);
}

void EnemyMoveAi::Notice(eng::Collider* other, bool entering) {
    if (!other || Hp <= 0) return;
    eng::Object* o = other->object();
    if (!o || o->tag() != "Role" || o->name() != "Player") return;
    auto* figure = o->GetComponent<PlayerMoveAi>();
    if (!figure) return;
    Go = o;
    // Set anew at each contact, so a figure that stands up inside the trigger raises the alert,
    // and one that crouches before the chase begins withdraws it.
    isYd = figure->switcher != Switch::Crouch;
    if (entering)
        if (eng::Animator* ani = Ani()) ani->SetBool("isDel", false);
}

void EnemyMoveAi::FixedUpdate() {
    if (Hp <= 0) {
        IsFollow = false;
        // Hp stays at 0 on later steps, and isTrue keeps the payout from repeating. This stands
        // before the attack check, so a creature can die while attacks are off, though its
        // countdown then waits.
        if (isTrue) HpInsufficient();
    }
    if (!AttacksOn()) return;
    // Has to come before Alerted, which uses Go without a check: when the figure has left the
    // scene, this clears isYd and IsFollow too.
    Target();
    if (isYd) Alerted();
    if (IsFollow)
        Chase();
    else if (!isYd && Go)
        Watch();
    if (Over) Countdown();
}

// Decides by distance what an alert leads to. Nearer than 6 the chase starts; from 6 to 8 the
// creature stands, faces the figure and keeps isAtt up; beyond 8 it forgets the figure. At 7 it
// therefore waits with the alert still on.
void EnemyMoveAi::Alerted() {
    eng::Animator* ani = Ani();
    if (IsFollow) {
        // Contacts during a chase keep raising the flag, and it has no more to decide by then.
        isYd = false;
        return;
    }
    const float distance = VehicleSteps::Distance(*gameObject(), Go->position());
    if (distance < kFarReach) {
        isYd = false;
        IsFollow = true;
        if (ani) ani->SetBool("isAtt", true);
        return;
    }
    Face(Go->position());
    if (ani) ani->SetFloat("Speed", 0);
    if (distance > kForgetAt) {
        isYd = false;
        Go = nullptr;
        if (ani) ani->SetBool("isAtt", false);
    } else if (ani) {
        ani->SetBool("isAtt", true);
    }
}

void EnemyMoveAi::Chase() {
    // EnemtMover may clear Go and IsFollow, so both are read again before the rest of the step.
    if (eng::Object* target = Target()) EnemtMover(*target);
    if (!IsFollow && !Go) return;  // a category-4 enemy gave up
    if (UiManager::_Instance->PlayerRecord().Hp > 0) return;
    Go = nullptr;
    IsFollow = false;
    if (eng::Animator* ani = Ani()) {
        ani->SetFloat("Speed", 0);
        ani->SetBool("isAtt", false);
    }
}

void EnemyMoveAi::Watch() {
    if (!SectorDetect::UmbrellaAttact(*gameObject(), *Go, kWatchAngle, kWatchRadius)) return;
    IsFollow = true;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Skill();
}

void EnemyMoveAi::Countdown() {
    OverTime -= StepLength();
    if (chuan && pch) {
        // Speeds are per second and scaled by the step: at 0.02 s the object moves 0.01 units and
        // turns 0.06 degrees about each of the two axes.
        pch->SetPosition(VehicleSteps::Toward(pch->position(), ChEnd, kSinkSpeed * StepLength()));
        const float turn = kSinkTurn * StepLength();
        pch->Rotate({0, turn, 0});
        pch->Rotate({0, 0, turn});
    }
    if (OverTime <= 0) gameObject()->scene()->Destroy(gameObject());
}

// Takes the first case that applies: a detour under way, a strike within reach, the stationary
// category 4, and last a run toward the figure. A detour thus puts off attacks until the creature
// has come close to End.
void EnemyMoveAi::EnemtMover(eng::Object& end) {
    eng::Animator* ani = Ani();
    if (Dbzudang) {
        if (!isBusy) {
            if (ani) {
                ani->SetBool("isAtt", true);
                ani->SetFloat("Speed", RunSpeed);
            }
            StepToward(End);
        }
        if (VehicleSteps::Distance(*gameObject(), End) < kDetourArrived) Dbzudang = false;
        return;
    }
    const float distance = VehicleSteps::Distance(*gameObject(), end.position());
    // At exactly the reach the creature still walks. With category 1 it strikes at 1.9 and takes
    // another step at 2.
    if (const Style* style = StyleOf(Category); style && distance < style->reach) {
        Engage(end, style->radius, style->attType);
        return;
    }
    // This category doesn't walk after the figure. Nearer than 6 it strikes without a sector test
    // and leaves AttType as it was; otherwise it drops the figure and ends the chase.
    if (Category == 4) {
        if (distance < kFarReach) {
            if (ani) ani->SetFloat("Speed", 0);
            Face(end.position());
            if (isBusy) return;
            isBusy = true;
            if (ani) {
                ani->SetBool("isAtt", true);
                ani->SetTrigger("Attack");
            }
        } else {
            Go = nullptr;
            IsFollow = false;
            if (ani) {
                ani->SetFloat("Speed", 0);
                ani->SetBool("isAtt", false);
            }
        }
        return;
    }
    if (Go) Face(Go->position());
    // During an attack clip the creature goes on turning toward the figure but keeps its place.
    if (isBusy) return;
    if (ani) {
        ani->SetBool("isAtt", true);
        ani->SetFloat("Speed", RunSpeed);
    }
    StepToward(end.position());
}

void EnemyMoveAi::Engage(eng::Object& target, float radius, int attType) {
    eng::Animator* ani = Ani();
    if (ani) ani->SetFloat("Speed", 0);
    Face(target.position());
    if (!SectorDetect::UmbrellaAttact(*gameObject(), target, kWatchAngle, radius)) {
        Face(target.position());
        return;
    }
    // One attack at a time: starting it again while its clip plays would restart the clip.
    if (isBusy) return;
    // Stays set until OutBusy is called; an attack clip without that event would leave the
    // creature neither running nor striking.
    isBusy = true;
    if (!ani) return;
    ani->SetBool("isAtt", true);
    ani->SetTrigger("Attack");
    ani->SetInteger("AttType", attType);
}

void EnemyMoveAi::StepToward(const glm::vec3& target) {
    VehicleSteps::StepToward(*gameObject(), target, RunSpeed * StepLength());
}

void EnemyMoveAi::Face(const glm::vec3& target) {
    VehicleSteps::Face(*gameObject(), VehicleSteps::AtOwnHeight(*gameObject(), target));
}

// Lands a blow at the clip's moment of impact. It tests everything again because the figure may
// have moved off, died or left since the attack began. The reach here is 2 for every category,
// even for category 2, which starts its attack from farther away.
void EnemyMoveAi::SubtractHp() {
    if (!Go || !AttacksOn()) return;
    auto* figure = Go->GetComponent<PlayerMoveAi>();
    if (!figure || figure->Hp < 1) return;
    if (!(VehicleSteps::Distance(*gameObject(), Go->position()) < kCloseReach)) return;
    UiManager& hub = *UiManager::_Instance;
    // A sleeper wakes before the blow lands.
    if (hub.isSleepNow)
        if (SleepPanelCtrl* sleep = SleepPanelManager::CtrlOfHub()) sleep->Sleep();
    if (ReadPanelManager::Running())
        if (ReadPanelCtrl* bar = ReadPanelManager::CtrlOfHub()) bar->Back();
    ::Archive& record = hub.PlayerRecord();
    // A hit costs at least 1: attack 7 against defense 5 takes 2, and attack 5 against 5 takes 1.
    const int damage = Attack > record.Defense ? Attack - record.Defense : 1;
    record.Hp -= damage;
    figure->Hp = record.Hp;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
    Tools::SubtractHp(Go->position(), damage, 1);
    // Must follow the subtraction, because Dieing reads the hit points from the record.
    Tools::Dieing();
}

void EnemyMoveAi::IsArchery() {
    Shoot("Obj/Npc/jian", 1, 0, 0, 10);
}

void EnemyMoveAi::IsBullet() {
    Shoot("Obj/Npc/zidan001", 0.5f, 1, 5, 0.1f);
}

// Launches a projectile at the place the figure has now, starting half a unit toward it and
// `raise` higher. A speed of 0, as IsArchery passes, keeps the projectile's own default. Nothing
// happens without a player figure or when the template can't be made.
void EnemyMoveAi::Shoot(const char* path, float raise, float aimRaise, float speed, float life) {
    eng::Object* figure = PlayerFigure();
    if (!figure) return;
    eng::Object* shot = eng::Instantiate(path);
    if (!shot) return;
    const glm::vec3 from = gameObject()->position();
    const glm::vec3 toward = figure->position() - from;
    // Normalizing a zero vector would give NaN coordinates, so when both stand on the same point
    // the shot simply starts above it.
    const glm::vec3 unit = glm::length(toward) > 0 ? glm::normalize(toward) : glm::vec3(0);
    shot->SetPosition(from + unit * 0.5f + glm::vec3(0, raise, 0));
    if (Go) shot->LookAt(Go->position());
    auto* flight = shot->AddComponent<Trajectory>();
    flight->Pos = figure->position() + glm::vec3(0, aimRaise, 0);
    if (speed > 0) flight->speed = speed;
    flight->height = UiManager::_Instance->isplayerMount != 0 ? 1.2f : 0.5f;
    flight->Type = 2;
    flight->Ti = life;
    flight->harm = Attack;
    flight->Init();
    flight->iskai = true;
}

void EnemyMoveAi::AttNumUp() {
    if (AttNum < 3) {
        ++AttNum;
    } else {
        // Counting goes 1, 2, 3, and a call at 3 draws a new value. The seed is the game time in
        // whole seconds, so draws within the same second give the same number.
        eng::Random draw(uint32_t(eng::Time::time()));
        AttNum = draw.Range(0, 3);
    }
    if (eng::Animator* ani = Ani()) ani->SetInteger("AttNum", AttNum);
}

void EnemyMoveAi::AttRepel() {
    eng::Object* figure = PlayerFigure();
    if (!figure) return;
    const glm::vec3 away = gameObject()->position() - figure->position();
    if (glm::length(away) <= 0) return;
    // The direction is normalized with its height and then flattened, so a height difference
    // shortens the push: an offset of (3, 4, 0) moves the creature 0.12 along x, not 0.2.
    const glm::vec3 u = kRepel * glm::normalize(away);
    gameObject()->SetPosition(gameObject()->position() + glm::vec3(u.x, 0, u.z));
}

void EnemyMoveAi::FindOther(eng::Object*) {
    const glm::vec3 at = gameObject()->position();
    const glm::vec3 right = gameObject()->right();
    const glm::vec3 side(right.x, at.y, right.z);
    const glm::vec3 v = glm::length(side) > 0 ? kDetourLength * glm::normalize(side) : glm::vec3(0);
    End = {at.x + v.x, kDetourHeight, at.z + v.z};
    Face(End);
    Dbzudang = true;
}

void EnemyMoveAi::FindLeave(eng::Object* ZD) {
    if (!ZD) return;
    const glm::vec3 at = gameObject()->position();
    const glm::vec3 zd = ZD->position();
    // On each axis the goal lies 5 units away from the side ZD is on. From x 0, z 0 with ZD at x
    // 2, z -3 it becomes x -5, z 5; equal coordinates count as the lower side and add 5.
    End = {zd.x > at.x ? at.x - kDetourLength : at.x + kDetourLength, kDetourHeight,
           zd.z > at.z ? at.z - kDetourLength : at.z + kDetourLength};
    Face(End);
    Dbzudang = true;
}

// Doesn't test isTrue itself, FixedUpdate does that, so each direct call pays out again. The
// object stays in the scene afterwards until Countdown removes it.
void EnemyMoveAi::HpInsufficient() {
    if (eng::Animator* ani = Ani()) {
        ani->SetFloat("Speed", 0);
        ani->SetBool("isDel", true);
        ani->SetBool("isAtt", false);
        ani->SetTrigger("Die");
        ani->SetBool("isSuf", false);
    }
    eng::Object& self = *gameObject();
    for (const auto& child : self.children()) {
        const std::string& name = child->name();
        if (name == "Jsy" || name == "ND") self.scene()->Destroy(child.get());
    }
    if (auto* capsule = self.GetComponent<eng::CapsuleCollider>()) capsule->SetEnabled(false);
    if (auto* sphere = self.GetComponent<eng::SphereCollider>()) sphere->SetEnabled(false);
    DieDrop();
    Go = nullptr;
    isYd = false;
    isTrue = false;
    // Starts Countdown, which takes OverTime down from its 10 seconds.
    Over = true;
    if (ResNum > 0) {
        if (auto* point = self.GetComponent<MapResN>()) point->ResN();
        ResNum = 0;
    }
}

void EnemyMoveAi::DieDrop() {
    // A 0 in one of the three values leaves out that part of the payout.
    Tools::DeathPayout(DieExp, DieDropNpc, DieDropId, *gameObject());
}
