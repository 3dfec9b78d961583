#pragma once
// Receives the animation events of the figure's body (and of the companion's model, where there
// is no figure and every event does nothing): the end of a busy clip, a work use, the fishing
// cycle, the end of a strike, the strike landing on the target, the shots, the combo counter and
// the strike effects. Every event acts on the player figure (UiManager::player) and its target;
// only "AttNum", "fishok" and the shot's start point belong to the carrying model.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class PlayerAction : public eng::Script {
    ENG_SCRIPT(PlayerAction, eng::Script)
public:
    bool isBusy = false;
    float Range = 0;  // the bow's draw distance, set at the release: how far the arrow flies
    int SubtractPower = 1;
    int Attack = 0;  // the strike's or shot's attack value, fixed when it started
    int attnum = 0;  // the combo counter, 0 to 4

    static constexpr int kMaxCombo = 4;

    // The end of a busy clip: the figure is free again and stops if it was moving.
    void OutBusy();
    // The work frame of a work clip: one use of the figure's target. A use whose energy or
    // items are short stops the work with its hint and pays nothing.
    void PlayerWork();
    // The fishing clip: each cast and pull (phase 1, "fishok" on, then the figure's Fish), the
    // wait (2), the reeling (3) and the end (0, the combo counter back to 0).
    void IsFish();
    void InFish();
    void OutFish();
    void OverFish();

    void OutAtt();
    void IsBullet();
    void IsArchery();
    void AttUp();
    void AttOver();
    void IsEffA() { Effect("Obj/Effects/dg_01"); }
    void IsEffB() { Effect("Obj/Effects/dg_02"); }
    void IsEffC() { Effect("Obj/Effects/dg_03"); }
    void IsEffD() { Effect("Obj/Effects/dg_04"); }
    // The strike lands on the figure's target, when it is struck at all; a kill counts for the
    // tasks that count it, and a crouched strike stands the figure up.
    void SubtractHp();

    ENG_FIELDS(isBusy, Range, SubtractPower, Attack, attnum)
    ENG_METHODS(OutBusy, PlayerWork, IsFish, InFish, OutFish, OverFish, OutAtt, IsBullet, IsArchery,
                AttUp, AttOver, IsEffA, IsEffB, IsEffC, IsEffD, SubtractHp)

private:
    void Effect(const char* path);
    // A shot from just ahead of the carrying model toward `end` at `speed` (0 keeps the
    // projectile's own).
    void Shoot(const glm::vec3& end, float speed);
    glm::vec3 Ahead() const;
};
