#pragma once
// The guide steps that friends and the family complete: a reply that unlocks the friend's
// vehicle, a recruit, an entrusted job and a collected product each finish the current step
// when it asks for them.

namespace eng {
class Script;
}
struct Guide;

namespace GuideStep {

// Language id of the toast that a completed step shows.
constexpr int kDoneText = 619;

// The guide row the player is on when it is of `type`; nullptr otherwise or without a slot.
const ::Guide* Current(int type);
// Finishes the current step: the toast, the missions reported, the next step, and `owner`'s
// timed callback "GuideR" in 0.5 s.
void Complete(eng::Script& owner);
// What "GuideR" does: the HUD's guide refresh, then the slot saved, and no further "GuideR".
void Refresh(eng::Script& owner);

}  // namespace GuideStep
