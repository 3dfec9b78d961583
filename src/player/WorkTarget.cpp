/*
 * Takes a snapshot of the gather rule from a resource or prey script, so that callers can test
 * either kind of target the same way. The rule's values are copied when the target is read and do
 * not follow later changes in the script, while energy and pack are looked up afresh at each test.
 */
#include "player/WorkTarget.h"

#include "items/ItemTools.h"
#include "platform/scene/Object.h"
#include "player/BotanyInteraction.h"
#include "player/PreyMoveAi.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/UiManager.h"

namespace {

constexpr int kNotRipe = 1;

// Copies what both scripts hold under the same names; the caller adds the script pointer and the
// fields that only resources have.
template <class Gatherable>
WorkTarget Read(eng::Object& go, const Gatherable& g) {
    WorkTarget t;
    t.object = &go;
    t.TimesNumber = g.TimesNumber;
    t.toilstate = g.toilstate;
    t.CostEp = g.CostEp;
    t.TalentLv = g.TalentLv;
    t.PropId = g.PropId;
    t.PropQTY = g.PropQTY;
    t.ToilId = g.ToilId;
    return t;
}

}  // namespace

std::optional<WorkTarget> WorkTarget::OfResource(eng::Object& go) {
    auto* resource = go.GetComponent<BotanyInteraction>();
    if (!resource) return std::nullopt;
    WorkTarget t = Read(go, *resource);
    t.resource = resource;
    t.CountFrequency = resource->CountFrequency;
    t.Number = resource->Number;
    return t;
}

std::optional<WorkTarget> WorkTarget::OfWorkTag(eng::Object& go) {
    if (go.CompareTag("Res")) return OfResource(go);
    if (!go.CompareTag("Prey")) return std::nullopt;
    auto* prey = go.GetComponent<PreyMoveAi>();
    if (!prey) return std::nullopt;
    WorkTarget t = Read(go, *prey);
    t.prey = prey;
    return t;
}

bool WorkTarget::UsedUp() const {
    return TimesNumber == 0 || toilstate == Toilstate::ToilFalse;
}

bool WorkTarget::Usable() const {
    // A resource whose CountFrequency is 1 is refused even with uses left; prey skip that test.
    return !UsedUp() && !(resource && CountFrequency == kNotRipe);
}

bool WorkTarget::HasEnergy() const {
    UiManager* hub = UiManager::_Instance.get();
    return hub && hub->PlayerRecord().PlayerPower >= CostEp;
}

bool WorkTarget::HasItems() const {
    return Tools::PlayerPackMackNumber(PropId, PropQTY);
}

const ::Toil* WorkTarget::Row() const {
    return Rows::FindById(DataManager::_Instance->toil, ToilId);
}
