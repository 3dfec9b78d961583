// Fishing: the checks and the pay at the start, the cast and the pull the fishing clip's events
// drive, the bite window and the line from the rod to the spot.
#include <optional>
#include <string>

#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "player/BotanyInteraction.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "player/WorkTarget.h"
#include "progression/TalentTools.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace {

void Hint(int id) {
    Tools::HinPanel(Tools::StrHin(id));
}

// The line's copy hangs on the rod's own line object, looking like it.
eng::Object* CopyWire(eng::Object& wire) {
    // The copy takes the wire's name because FishWireLine looks for the line as the child
    // "FishWire" of the object it is given.
    eng::Object* copy = wire.scene()->CreateObject(wire.name(), &wire);
    copy->SetLocalPosition(glm::vec3(0.0f));
    auto* line = copy->AddComponent<eng::LineRenderer>();
    if (const auto* model = wire.GetComponent<eng::LineRenderer>()) {
        line->shader = model->shader;
        line->startColor = model->startColor;
        line->endColor = model->endColor;
        line->startWidth = model->startWidth;
        line->endWidth = model->endWidth;
    }
    return copy;
}

}  // namespace

// isFish is false while the line is out, so StrTime counts the seconds since the cast; Fish sets
// it back to 0 at the pull.
void PlayerMoveAi::Update() {
    if (!isFish) StrTime += eng::Time::deltaTime();
}

// No energy or item is taken until every check has passed, and each failure returns with isBusy
// still false. Talent is tested after the reach and the turn, so a figure short of talent still
// ends up facing the spot.
void PlayerMoveAi::PlayerFish() {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || isBusy || hub->isplayerMount == 1 || !go) return;
    const std::optional<WorkTarget> spot = WorkTarget::OfResource(*go);
    if (!spot) return;
    if (!spot->Usable()) return Hint(kUsedUpText);
    if (!spot->HasEnergy()) return Hint(kNoEnergyText);
    eng::Object& self = *gameObject();
    const glm::vec3 at = go->position();
    if (glm::distance(self.position(), at) >= kWorkReach) return Hint(kTooFarText);
    // Aims at the figure's own height so that a lower or higher spot does not tilt the body.
    self.LookAt(glm::vec3(at.x, self.position().y, at.z));
    if (!Tools::PlayerTalentWork(spot->TalentLv)) return Hint(kShortTalentText);
    if (!spot->HasItems())
        return Tools::HinPanel(Tools::StrHin(kNoItemsText) + " " +
                               Tools::StrHin(Tools::PropName(spot->PropId)));
    const ::Toil* rule = spot->Row();
    if (!rule) return;
    isBusy = true;
    if (eng::Animator* body = BodyAnimator()) {
        body->SetFloat("Speed", 0);
        body->SetTrigger(rule->Action);
    }
    hub->PlayerRecord().PlayerPower -= spot->CostEp;
    Tools::PlayerCosProp(spot->PropId, spot->PropQTY);
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
}

// Alternates between two steps. With isFish true it casts: it picks the waiting time and draws the
// line. With isFish false it pulls: it judges the bite, resets the timers and has the line hidden
// after kLineStays.
void PlayerMoveAi::Fish() {
    if (isFish) {
        FishNumber();
        isFish = false;
        FishWireOpen();
        switcher = Switch::NormalLockout;
        return;
    }
    if (eng::Animator* body = BodyAnimator()) body->SetBool("fishok", false);
    const eng::Object* target = go.get();
    const BotanyInteraction* spot = target ? target->GetComponent<BotanyInteraction>() : nullptr;
    // Must come before the resets below, as FishBites reads Number and StrTime. A pull outside the
    // window gives no catch, and what PlayerFish took is not returned.
    if (spot && FishBites()) Tools::PlayerFishing(spot->Id);
    isFish = true;
    isFishNumber = true;
    Number = 0;
    StrTime = 0;
    DownCount = 100;
    Invoke("FishWireOver", kLineStays);
    switcher = Switch::NormalIdle;
}

bool PlayerMoveAi::FishBites() const {
    return float(Number) <= StrTime && StrTime <= float(Number + 2);
}

void PlayerMoveAi::FishNumber() {
    Number = eng::Random::Shared().Range(2, 11);
    DownCount = Number;
    isFishNumber = false;
}

void PlayerMoveAi::FishWireOpen() {
    const std::string& bone = UiManager::_Instance->WeaponRig;
    FishingRodv = gameObject()->Find("Body/" + bone + "/WeaponR/FishWire");
    eng::Object* rod = FishingRodv.get();
    if (!rod) return;
    // One copy serves every cast: the line it drew last is hidden, never out with a new one.
    eng::Object* copy = Line.get();
    if (!copy) Line = copy = CopyWire(*rod);
    copy->GetComponent<eng::LineRenderer>()->SetMaterialFloat("Size", 1);
    // The line ends where the spot stands in the world, wherever its parent is.
    const eng::Object* target = go.get();
    // Without a target the end falls on the copy's own position, so the line has no length.
    const glm::vec3 tip = target ? target->position() : copy->position();
    Tools::FishWireLine(rod, tip);
    isLine = true;
}

void PlayerMoveAi::FishWireOver() {
    eng::Object* line = Line.get();
    if (!line) return;
    line->SetActive(false);
    isLine = false;
    // Both ends collapse to one point so that the old cast's line cannot appear when the copy is
    // shown again.
    if (auto* drawn = line->GetComponent<eng::LineRenderer>())
        drawn->SetPositions({glm::vec3(0.0f), glm::vec3(0.0f)});
}
