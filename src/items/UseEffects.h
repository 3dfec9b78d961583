#pragma once
// What using a consumable does to the player record: hit points, experience with its level-ups,
// energy, gold and crystal, then the cuts to the caps.

#include "shell/save/Archive.h"
#include "shell/tables/Prop.h"

class UseEffects {
public:
    enum class LevelUp {
        Caps,        // a level-up takes the new level's experience bound and caps, full hit points
        CapsAttack,  // the same, and the attack of the new level and the weapon held
    };

    // Hit points, experience with level-ups (only below MaxLV), energy, gold and crystal, then
    // hit points and energy cut to their caps.
    static void Apply(::Archive& record, const ::Prop& row, LevelUp levelUp = LevelUp::Caps);

private:
    static void GainExperience(::Archive& record, int exp, LevelUp levelUp);
    static void RaiseLevel(::Archive& record, LevelUp levelUp);
    static void AddAndCut(::Archive& record, const ::Prop& row);
};
