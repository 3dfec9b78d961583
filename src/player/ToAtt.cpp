/*
 * Flies a spawned object through a small state machine. InitA or InitB draws an edge point,
 * SwoopFrom or PassFrom places the object there and picks the first state, and FixedUpdate runs
 * one handler per step by Type. The handlers move through Fly and change state on the distance it
 * returns; the leaving state destroys the object at p.
 */
#include "player/ToAtt.h"

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Scene.h"
#include "player/CombatTools.h"
#include "player/PlayerMoveAi.h"
#include "shell/UiManager.h"

ENG_REGISTER(ToAtt)

namespace {

bool AttacksOn() {
    return UiManager::_Instance && UiManager::_Instance->isWhetherAttack;
}

}  // namespace

eng::Object* ToAtt::Figure() const {
    return AttP.get();
}

// The leave point mirrors the start through the middle of the square: a = 0 and b = 20 start at
// (20, height, 0) and leave at (45, height, 65).
void ToAtt::Place(int a, int b, float height) {
    const float fb = float(b);
    if (a == 0) {
        o = {fb, height, 0};
        p = {kSquare - fb, height, kSquare};
    } else {
        o = {0, height, fb};
        p = {kSquare, height, kSquare - fb};
    }
    AttP = UiManager::_Instance ? UiManager::_Instance->player.get() : nullptr;
    rig = gameObject()->GetComponent<eng::Rigidbody>();
    gameObject()->SetPosition(o);
    // The flags are added to those already set, so constraints from the template stay in force.
    if (rig)
        rig->SetConstraints(rig->constraints | eng::Rigidbody::kFreezeRotationX |
                            eng::Rigidbody::kFreezeRotationZ);
}

void ToAtt::InitA() {
    eng::Random& draw = eng::Random::Shared();
    const int a = draw.Range(0, 2);
    SwoopFrom(a, draw.Range(0, int(kSquare)));
}

void ToAtt::InitB() {
    eng::Random& draw = eng::Random::Shared();
    const int a = draw.Range(0, 2);
    // Drawing from only the first 15 units starts the pass near a corner and puts its leave point
    // at 50 or beyond on that axis.
    PassFrom(a, draw.Range(0, 15));
}

void ToAtt::SwoopFrom(int a, int b) {
    Place(a, b, kSwoopHeight);
    speed = 10;
    if (!Figure()) {  // nobody to swoop on: it crosses the square and leaves
        Type = kLeave;
        return;
    }
    // Must follow Place, because OverFigure takes the height from the object's own position.
    Att = OverFigure();
    Attack = kSwoopAttack;
    Type = kApproach;
}

void ToAtt::PassFrom(int a, int b) {
    Place(a, b, kPassHeight);
    Type = kPass;
    speed = 5;
}

glm::vec3 ToAtt::OverFigure() const {
    const glm::vec3 at = Figure()->position();
    return {at.x, gameObject()->position().y, at.z};
}

// Both guards cover a target at the object's own position, where there is no direction to face or
// normalize. The step is not cut short at the aim, so arrival relies on steps smaller than the
// arrival distance: speed 20 with a fixed step of 0.02 s moves 0.4, within kArrived.
float ToAtt::Fly(const glm::vec3& facing, const glm::vec3& aim) {
    eng::Object& self = *gameObject();
    if (facing != self.position()) self.LookAt(facing);
    const glm::vec3 toward = aim - self.position();
    const glm::vec3 unit = glm::length(toward) > 0 ? glm::normalize(toward) : glm::vec3(0);
    const glm::vec3 next = self.position() + unit * speed * eng::Time::fixedDeltaTime();
    if (rig)
        rig->MovePosition(next);
    else
        self.SetPosition(next);
    return glm::distance(self.position(), aim);
}

void ToAtt::FixedUpdate() {
    switch (Type) {
        case kApproach:
            ToAttp();
            break;
        case kDive:
            GoAttp();
            break;
        case kLeave:
            ToLe();
            break;
        case kPass:
            JG();
            break;
        default:
            break;
    }
}

void ToAtt::ToAttp() {
    if (!Figure()) {  // the figure has gone: nothing to swoop on
        Type = kLeave;
        return;
    }
    if (Fly(Att, Att) < kDiveAt) {
        Type = kDive;
        speed = 20;
        // The aim is fixed from here on, half a unit above where the figure stands now, so a
        // figure that moves away can escape the strike.
        Att = Figure()->position() + glm::vec3(0, 0.5f, 0);
    } else {
        Att = OverFigure();
    }
}

void ToAtt::GoAttp() {
    // Facing a point at its own height keeps the object level while it descends.
    const glm::vec3 facing{Att.x, gameObject()->position().y, Att.z};
    if (Fly(facing, Att) < kArrived) {
        // DoAtt switches to the leaving state whether or not it hits, so a dive strikes once.
        DoAtt();
        speed = 15;
    }
}

void ToAtt::ToLe() {
    if (Fly(p, p) < kArrived) {
        Type = kNone;
        gameObject()->scene()->Destroy(gameObject());
    }
}

void ToAtt::JG() {
    eng::Camera* camera = eng::Camera::main();
    if (!camera || !camera->object()) {
        Type = kLeave;
        return;
    }
    const eng::Object& eye = *camera->object();
    // Recomputed each step, so the flight follows a camera that moves or turns.
    Att = eye.position() + eye.forward() * kAheadOfCamera;
    if (Fly(Att, Att) < kArrived) Type = kLeave;
}

void ToAtt::DoAtt() {
    eng::Object* figure = Figure();
    // AttacksOn also proves that the hub exists, which the record access below depends on.
    if (AttacksOn() && figure &&
        glm::distance(figure->position(), gameObject()->position()) <= kHitReach) {
        ::Archive& record = UiManager::_Instance->PlayerRecord();
        if (record.Hp > 0) {
            // The figure and the saved record each keep hit points, so both lose the same amount.
            if (auto* move = figure->GetComponent<PlayerMoveAi>()) move->Hp -= Attack;
            record.Hp -= Attack;
            if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->NumRefresh();
            Tools::SubtractHp(figure->position(), Attack, 1);
            Tools::Dieing();
        }
    }
    Type = kLeave;
}

void ToAtt::GoLe() {
    if (Fly(Att, Att) < kArrived) Type = kPass;
}

void ToAtt::Le() {
    Type = kLeave;
    Att += gameObject()->forward() * kAheadOfCamera;
}
