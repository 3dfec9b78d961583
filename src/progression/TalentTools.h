#pragma once
// Character progression's helpers of Tools for talents: the yield bonus a talent gives to every
// gain of its kind of goods, the work gate of study requirements and the recipe-book test.
//
// The talent at list position t of the Talent table raises the items whose Prop::Type is t (0 to
// 11); its level, 1 to 19, is the TalentData entry at position t of the slot. The Study row at
// position L - 1 describes level L: the chance Ep in percent and the amount MinExp..MaxExp.

namespace Tools {

inline constexpr int kTalentKinds = 12;  // item types 0..11 have a talent

// Adds one gain of item `id` (a pack and Prop position) to the pack of the hub's slot and shows
// the gain popup. A talent of the item's kind above level 1 may turn it into its bonus: the
// amount of its level, capped at Archive::GridNumber; true when it did. The caller tests the
// room first. A level whose Study row the table lacks gives a single item.
bool GainWithTalentYield(int id);

// The work gate: whether the talent that the Study row with Id `lv` names has reached that row's
// level; false when either is missing.
bool PlayerTalentWork(int lv);

// The prerequisites of the Book row `Id`: 1 all met, 2 one short, 0 a row or record missing.
int BookOpen(int Id);

}  // namespace Tools
