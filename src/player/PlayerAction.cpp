/*
 * Passes clip events from a body model on to the player figure, its work target and the HUD. The
 * figure is looked up afresh at each event, since the model carrying this script may not be the
 * figure's. Work events recheck the cost before each use, and the fishing events publish their
 * phase in the HUD's `fish` while driving this model's animator.
 */
#include "player/PlayerAction.h"

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "player/BotanyInteraction.h"
#include "player/PlayerMoveAi.h"
#include "player/PreyMoveAi.h"
#include "player/ReadPanel/ReadPanelCtrl.h"
#include "player/ReadPanel/ReadPanelManager.h"
#include "player/WorkTarget.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(PlayerAction)

namespace {

PlayerMoveAi* Figure() {
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* figure = hub ? hub->player.get() : nullptr;
    return figure ? figure->GetComponent<PlayerMoveAi>() : nullptr;
}

void SetFishPhase(int phase) {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->fish = phase;
}

// A use that cannot be paid ends the work: its hint, and a running bar cancelled.
void StopWork(int hint) {
    Tools::HinPanel(Tools::StrHin(hint));
    if (ReadPanelManager::Running()) ReadPanelManager::CtrlOfHub()->Back();
}

}  // namespace

void PlayerAction::OutBusy() {
    isBusy = false;
    PlayerMoveAi* figure = Figure();
    if (!figure) return;
    figure->isBusy = false;
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    // Dj runs only while the HUD says the figure is moving, so a clip that ends at rest leaves the
    // body's constraints alone.
    if (hud && hud->isMove) figure->Dj();
}

void PlayerAction::PlayerWork() {
    PlayerMoveAi* figure = Figure();
    if (!figure || !figure->go) return;
    std::optional<WorkTarget> target = WorkTarget::OfWorkTag(*figure->go);
    if (!target) return;
    // Energy is tested first, so when both are short only the energy hint shows.
    if (!target->HasEnergy()) return StopWork(PlayerMoveAi::kNoEnergyText);
    if (!target->HasItems()) return StopWork(PlayerMoveAi::kNoItemsText);
    // A resource ends the event here; the HUD refresh below follows only a prey use.
    if (target->resource) return target->resource->BotanyOne();
    if (target->prey) target->prey->BotanyOne();
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
}

void PlayerAction::IsFish() {
    SetFishPhase(1);
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetBool("fishok", true);
    if (PlayerMoveAi* figure = Figure()) figure->Fish();
}

void PlayerAction::InFish() {
    SetFishPhase(2);
}

void PlayerAction::OutFish() {
    SetFishPhase(3);
}

void PlayerAction::OverFish() {
    SetFishPhase(0);
    // The counter and the animator's "AttNum" are reset together, so the next AttUp starts from 1.
    attnum = 0;
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetInteger("AttNum", 0);
}
