#pragma once
// The gather rule of what the player figure works on, read from the resource script (tags "Res"
// and "Fish") or the prey script (tag "Prey") on the target: the tests that decide whether a work
// may start or a use may go on.

#include <optional>

#include "player/Toilstate.h"

namespace eng {
class Object;
}
class BotanyInteraction;
class PreyMoveAi;
struct Toil;

struct WorkTarget {
    eng::Object* object = nullptr;
    BotanyInteraction* resource = nullptr;  // exactly one of the two is set
    PreyMoveAi* prey = nullptr;
    int TimesNumber = 0;
    Toilstate toilstate = Toilstate::ToilTrue;
    int CountFrequency = 0;  // resources only
    int CostEp = 0;
    int TalentLv = 0;
    int PropId = 0;
    int PropQTY = 0;
    int ToilId = 0;
    int Number = 0;  // resources only

    // A resource tagged "Res" or a prey animal tagged "Prey"; none for any other object.
    static std::optional<WorkTarget> OfWorkTag(eng::Object& go);
    // The resource script on `go` whatever its tag (a fishing spot); none without one.
    static std::optional<WorkTarget> OfResource(eng::Object& go);

    // Uses left, not used up, and (a resource) ripe.
    bool Usable() const;
    // No uses left or used up.
    bool UsedUp() const;
    // The slot's energy covers a use.
    bool HasEnergy() const;
    // The pack holds the items a use consumes.
    bool HasItems() const;
    // The row the rule was copied from; nullptr when the table has none.
    const ::Toil* Row() const;
};
