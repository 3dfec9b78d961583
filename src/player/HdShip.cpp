/*
 * Steers a ship that waits for a target, hunts it and at last hands over to the EnemyMoveAi on the
 * same object. Trigger calls set GO and isAtt; a fixed step then copies the record's hit points
 * and either sinks the ship or moves it by MoveTo. Firing runs beside the sailing through timed
 * calls, with isZd as the lock: cleared before a salvo, set again by ZPao. Start must come first,
 * as it disables the record and finds the cannons.
 */
#include "player/HdShip.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Registry.h"
#include "player/EnemyMoveAi.h"
#include "player/Trajectory.h"
#include "shell/UiManager.h"

ENG_REGISTER(HdShip)

EnemyMoveAi* HdShip::Record() const {
    return gameObject()->GetComponent<EnemyMoveAi>();
}

void HdShip::Start() {
    if (EnemyMoveAi* record = Record()) {
        record->SetEnabled(false);
        HP = record->Hp;
        Att = record->Attack;
    }
    rig = gameObject()->GetComponent<eng::Rigidbody>();
    isDel = false;
    SailSpeed = 2;
    eng::Object& self = *gameObject();
    PaoA = self.Find("PaoA");
    PaoB = self.Find("PaoB");
    PaoC = self.Find("PaoC");
    PaoD = self.Find("PaoD");
    PaoE = self.Find("PaoE");
    PaoF = self.Find("PaoF");
    isZd = true;
    isJZ = false;
}

void HdShip::OnTriggerEnter(eng::Collider* other) {
    Notice(other);
}

void HdShip::OnTriggerStay(eng::Collider* other) {
    Notice(other);
}

// Stay calls matter after a lost target: FixedUpdate clears isAtt, and a figure already inside the
// trigger can then be taken up without entering anew.
void HdShip::Notice(eng::Collider* other) {
    if (!other || HP <= 0 || isAtt) return;
    eng::Object* o = other->object();
    if (!o || o->tag() != "Role" || o->name() != "Player") return;
    GO = o;
    IsAttGo();
}

void HdShip::IsAttGo() {
    isAtt = true;
    if (rig)
        rig->SetConstraints(rig->constraints | eng::Rigidbody::kFreezeRotationX |
                            eng::Rigidbody::kFreezeRotationZ);
}

void HdShip::FixedUpdate() {
    if (isDel) return;
    // The player's strikes lower the enemy record; the ship follows it.
    if (EnemyMoveAi* record = Record()) HP = record->Hp;
    if (HP <= 0) {
        Sink();
        return;
    }
    if (isAtt && !GO) isAtt = false;  // the figure has left the scene
    if (isAtt && UiManager::_Instance && UiManager::_Instance->isWhetherAttack) MoveTo();
}

void HdShip::Sink() {
    // Set first, so that later fixed steps return at once and the handover is not repeated.
    isDel = true;
    eng::Object& self = *gameObject();
    for (const auto& c : self.components())
        if (auto* sphere = dynamic_cast<eng::SphereCollider*>(c.get());
            sphere && !sphere->isTrigger)
            sphere->SetEnabled(false);
    if (EnemyMoveAi* record = Record()) {
        record->pch = &self;
        record->Hp = 0;
        record->chuan = true;
        // The end point lies 10 below the ship: from height 1 it is -9. It is filled in before the
        // record is enabled.
        record->ChEnd = self.position() - glm::vec3(0, kSinkDepth, 0);
        record->SetEnabled(true);
    }
    SetEnabled(false);
}

void HdShip::Sail(const glm::vec3& delta) {
    const glm::vec3 next = gameObject()->position() + delta;
    if (rig)
        rig->MovePosition(next);
    else
        gameObject()->SetPosition(next);
}

void HdShip::MoveTo() {
    eng::Object& self = *gameObject();
    const glm::vec3 at = self.position();
    // The target is taken at the ship's own height, so the course stays level; the distances below
    // use the figure's real height.
    const glm::vec3 target{GO->position().x, at.y, GO->position().z};
    const glm::vec3 toward = target - at;
    const glm::vec3 dir = glm::length(toward) > 0 ? glm::normalize(toward) : glm::vec3(0);
    const float step = SailSpeed * eng::Time::fixedDeltaTime();
    // The gap between 6 and 8 keeps the mode from flickering: at 7 the ship goes on with whichever
    // it is in.
    if (!isJZ) {
        if (toward != glm::vec3(0)) self.LookAt(target);
        Sail(dir * step);
        if (glm::distance(self.position(), GO->position()) < kBroadsideAt) {
            isJZ = true;
            self.SetEulerAngles({0, 90, 0});
            FireAndSail();
        }
        return;
    }
    const float side = std::fabs(dir.z);
    if (side >= kTurnFrom && side <= kTurnTo) {
        // A level heading at right angles to dir: (0.6, 0, 0.8) gives (-1.33, 0, 1), normalized
        // (-0.8, 0, 0.6). The upper limit on side keeps dir.x away from 0 in the division.
        const glm::vec3 heading = glm::normalize(glm::vec3(-dir.z / dir.x, 0, 1));
        self.LookAt(self.position() + heading);
    }
    FireAndSail();
    if (glm::distance(self.position(), GO->position()) > kCloseInAt) isJZ = false;
}

void HdShip::FireAndSail() {
    if (isZd) {
        isZd = false;
        KaiPao();
    }
    Sail(gameObject()->forward() * SailSpeed * eng::Time::fixedDeltaTime());
}

void HdShip::KaiPao() {
    if (!GO) return;
    const glm::vec3 target = GO->position();
    // With PaoA or PaoB missing, or both equally far, the E and F cannons fire.
    const bool sideA =
        PaoA && PaoB &&
        glm::distance(PaoA->position(), target) < glm::distance(PaoB->position(), target);
    if (sideA) {
        KaiPaoC();
        Invoke("KaiPaoD", kSecondBall);
    } else {
        KaiPaoE();
        Invoke("KaiPaoF", kSecondBall);
    }
}

void HdShip::KaiPaoC() {
    Fire(PaoC.get());
}

void HdShip::KaiPaoD() {
    Fire(PaoD.get());
    // The reload starts even when the cannon is missing, since Fire just returns. With the 0.1 s
    // before this ball, salvos are at least about 3.1 s apart.
    Invoke("ZPao", kReload);
}

void HdShip::KaiPaoE() {
    Fire(PaoE.get());
}

void HdShip::KaiPaoF() {
    Fire(PaoF.get());
    Invoke("ZPao", kReload);
}

void HdShip::Fire(eng::Object* cannon) {
    if (!cannon) return;
    Trajectory* flight =
        Trajectory::FromCannon("Obj/Npc/PaoD001", *cannon, kBallRange, kBallHeight);
    if (!flight) return;
    flight->harm = Att;
    flight->speed = 3;
    flight->height = 0.5f;
    flight->Type = 3;
    flight->Init();
    flight->iskai = true;
}
