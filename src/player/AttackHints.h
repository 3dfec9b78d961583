#pragma once
// The hints (Language ids) of a refused attack or bow draw.

namespace AttackHints {
inline constexpr int kNoEnergy = 513;
inline constexpr int kShort = 511;  // followed by " : " and the ammunition's name
inline constexpr int kNoCreature = 512;
inline constexpr int kNotABow = 508;
inline constexpr int kBowShort = 509;  // followed by " : " and the arrow's name
// The village's task panel already says "nothing to ask" with text 507; the bow's own hint has a
// row of its own so that neither shows the other's words.
inline constexpr int kBowButton = 1358;
inline constexpr int kAll[] = {kNoEnergy, kShort, kNoCreature, kNotABow, kBowShort, kBowButton};
}  // namespace AttackHints
