#pragma once
// The player's combat stats. The attack is one derived value: the level's base attack, the
// attack bonus of the player figure's gear and 20 for every level of every tool; it is worked
// out anew whenever one of them changes. Defence and the hit-point maximum come from the gear.

#include "shell/save/Data.h"

class DataManager;

namespace Tools {

inline constexpr int kAttackPerToolLevel = 20;

// What the enhanced weapon, suit and back item of the player figure add.
struct GearBonus {
    int attack = 0;
    int defense = 0;
    int hp = 0;
};

// The bonuses of the slot's gear (Archive::GearWeapon, GearClothing, GearBack) at the levels the
// slot owns them: per piece the first Improve row of its kind, id and level whose ability kind is
// 1 (attack), 2 (defence) or 3 (hit points). A piece the slot does not own adds nothing.
GearBonus PlayerGearBonus(const ::Data& slot, const DataManager& tables);
// Base attack of the slot's level (0 without a Level row) + gear attack + 20 x tool levels.
int DerivedAttack(const ::Data& slot, const DataManager& tables);
// Writes the derived attack into the slot's player record; nothing for a slot without one.
void UpdateAttack(::Data& slot, const DataManager& tables);

// Recomputes attack, defence, hit-point maximum (lowering the hit points to it) and the weapon's
// attack ranges for the slot in play, and saves; nothing when no slot is in play.
void PlayerHurt();

// The Language id that names ability kind `str` (NameTX of its AbiType row); 0 for none.
int AbiTypeName(int str);

}  // namespace Tools
