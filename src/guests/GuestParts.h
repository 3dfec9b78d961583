#pragma once
// Small pieces the guests' code shares: the slot's player record, the reseeded draws, speech,
// the floating coin text and the template copies the guest spawner builds with.

#include <glm/glm.hpp>
#include <string>

namespace eng {
class Object;
class Animator;
}  // namespace eng
struct Archive;
struct Data;
struct model;

namespace GuestParts {

// The slot in play and its player record; nullptr when no slot is in play.
::Data* Slot();
::Archive* Record();
// Reseeds the shared generator with the local time in ticks, as every guest draw does first.
void Reseed();
// An integer in [min, max) right after a reseed; min when max <= min.
int ReseededRange(int min, int max);
// The speech bubble with one of the three texts from list position `first` on, drawn anew.
void SayOneOf(eng::Object* speaker, int first);
// The floating coin text over `payer`, when the main camera sees it on screen: `shown`, or the
// amount in decimal digits.
void FloatText(const eng::Object& payer, const std::string& shown);
void FloatCoins(const eng::Object& payer, long long amount);
// Sets "Speed" on the object's animator, when it has one.
void SetSpeed(eng::Object& object, float value);
void SetPose(eng::Object& object, int value);

// A copy of the template at `path`, at the scene root; nullptr when there is no such template.
eng::Object* MakeCopy(const std::string& path);
// The model row's scale factor on each axis and its controller, when it names one.
void ApplyLook(eng::Object& object, const ::model& row);
// A kinematic body with every axis frozen, when the object has one.
void Freeze(eng::Object& object);

}  // namespace GuestParts
