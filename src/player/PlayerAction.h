#pragma once
// Receives the player body's animation events. Whatever model carries it, the events act on the
// player figure (UiManager::player) and its target; only the animator parameters "AttNum" and
// "fishok" are the carrying model's own.

#include "platform/scene/Script.h"

class PlayerAction : public eng::Script {
    ENG_SCRIPT(PlayerAction, eng::Script)
public:
    bool isBusy = false;
    float Range = 0;  // the bow's draw distance
    int SubtractPower = 1;
    int Attack = 0;  // the attack value of the current strike or shot
    int attnum = 0;  // attack combo counter, 0 to 4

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

    ENG_FIELDS(isBusy, Range, SubtractPower, Attack, attnum)
    ENG_METHODS(OutBusy, PlayerWork, IsFish, InFish, OutFish, OverFish)
};
