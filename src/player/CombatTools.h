#pragma once
// The shared helpers of fights with the player: the floating damage number over whoever was hit,
// the player's death check after a hit, and the way back from death.

#include <glm/glm.hpp>

namespace eng {
class Object;
}

namespace Tools {
inline constexpr int kNoDamageText = 53;  // Language shown for a hit of 0 or less
inline constexpr float kNumberAbove = 3;  // the number shows this high over the hit
inline constexpr float kNumberSpread = 0.25f;
inline constexpr glm::vec4 kPlayerHitColour{1, 0.92f, 0.016f, 1};  // yellow: the player hit
inline constexpr glm::vec4 kPlayerHurtColour{1, 0, 0, 1};          // red: the player was hurt

// A damage number over `posin`, a little to the side by a draw from the generator reseeded with
// the local clock: `HpNumber`, or text kNoDamageText for 0 or less; yellow for `type` 0 (the
// player hit something), red otherwise. It rises and removes itself. nullptr when the number's
// template is missing.
eng::Object* SubtractHp(const glm::vec3& posin, int HpNumber, int type);
// After a hit on the player: at 0 hit points or fewer the figure falls ("Die" on its body, when
// there is a figure), the HUD hides, the death panel opens and the world stops attacking.
// Nothing is saved. Nothing above 0 or without a slot in play.
void Dieing();
// Back from death: full hit points in the record and the figure, attacks on again, the HUD
// shown, the body standing, and the game saved. Hit points are at least 1 even when the record's
// maximum is not. Nothing without a slot in play.
void Revive();
}  // namespace Tools
