// The strike landing at the attack clip's hit frame: its damage to an enemy or a prey animal in
// reach, the number over it, the prey's reaction, the kill counted for the tasks and the end of
// a crouched strike. Creatures die by their own behaviour once their hit points are gone.

#include <algorithm>

#include "platform/scene/Object.h"
#include "player/CombatTools.h"
#include "player/EnemyMoveAi.h"
#include "player/PlayerAction.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "player/PreyMoveAi.h"
#include "shell/UiManager.h"

namespace {

constexpr int kPlayerHit = 0;  // a yellow number: the player struck

// The damage of `attack` against `def` on `hp` left: never more than what is left, 0 when the
// defence holds.
int Damage(int attack, int def, int hp) {
    return def < attack ? std::min(attack - def, hp) : 0;
}

void StrikeEnemy(EnemyMoveAi& enemy, int attack) {
    if (enemy.Hp < 1) return;
    const int damage = Damage(attack, enemy.Def, enemy.Hp);
    enemy.Hp -= damage;
    Tools::SubtractHp(enemy.gameObject()->position(), damage, kPlayerHit);
    if (damage > 0 && enemy.Hp < 1) Tools::TaskProgress(enemy.Id);
}

void StrikePrey(PreyMoveAi& prey, int attack, eng::Object& figure) {
    if (prey.Hp < 1) return;
    const int damage = Damage(attack, prey.Def, prey.Hp);
    prey.Hp -= damage;
    // Struck, even without harm, the animal flees (category 1) or turns on the figure.
    prey.Go = &figure;
    if (prey.Category == 1)
        prey.FindEnd();
    else
        prey.FindOBJ();
    prey.isAtt = true;
    Tools::SubtractHp(prey.gameObject()->position(), damage, kPlayerHit);
    if (damage > 0 && prey.Hp <= 0) Tools::TaskProgress(prey.Id);
}

// Whether the strike reaches the target at all: a target exactly at the weapon's reach is hit.
bool InReach(const PlayerMoveAi& figure, const eng::Object& target) {
    const float reach = UiManager::_Instance->PlayerRecord().MaxAttRange;
    return glm::distance(figure.gameObject()->position(), target.position()) <= reach;
}

}  // namespace

void PlayerAction::SubtractHp() {
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* self = hub ? hub->player.get() : nullptr;
    PlayerMoveAi* figure = self ? self->GetComponent<PlayerMoveAi>() : nullptr;
    if (!figure) return;
    eng::Object* target = figure->go.get();
    const bool struck = target && figure->isAttack && figure->GoType != TargetKind::Other &&
                        InReach(*figure, *target);
    if (struck) {
        if (figure->GoType == TargetKind::Enemy) {
            if (auto* enemy = target->GetComponent<EnemyMoveAi>()) StrikeEnemy(*enemy, Attack);
        } else if (figure->GoType == TargetKind::Prey) {
            if (auto* prey = target->GetComponent<PreyMoveAi>()) StrikePrey(*prey, Attack, *self);
        } else {
            return;  // a struck target of another kind ends the event, crouch and all
        }
    }
    if (figure->switcher == Switch::Crouch) figure->SkillAtt();
}
