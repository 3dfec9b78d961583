// The figure's work on its target: the checks in their fixed order, each failure with its hint,
// then the work clip (a trigger for an instant work, a looping bool with the work bar for a timed
// one). The clip's work frame performs each use (PlayerAction::PlayerWork). Ship work reaches
// farther and uses an instant row at once, without clip or bar.

#include <glm/glm.hpp>

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Object.h"
#include "player/BotanyInteraction.h"
#include "player/PlayerMoveAi.h"
#include "player/ReadPanel/ReadPanelCtrl.h"
#include "player/ReadPanel/ReadPanelManager.h"
#include "player/WorkTarget.h"
#include "progression/TalentTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace {

void Hint(int id) {
    Tools::HinPanel(Tools::StrHin(id));
}

// The name of the talent a Study row asks for, then the text that it falls short; nothing when
// the table lacks the row or its talent.
void TalentHint(int studyId) {
    const DataManager& tables = *DataManager::_Instance;
    const ::Study* study = Rows::FindById(tables.study, studyId);
    const ::Talent* talent = study ? Rows::FindById(tables.talent, study->Type) : nullptr;
    if (!talent) return;
    Tools::HinPanel(Tools::StrHin(talent->NameTX) + Tools::StrHin(PlayerMoveAi::kShortTalentText));
}

bool Riding() {
    return UiManager::_Instance && UiManager::_Instance->isplayerMount == 1;
}

void RefreshHud() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
}

}  // namespace

std::optional<WorkTarget> PlayerMoveAi::WorkableTarget() const {
    if (isBusy || Riding() || !go) return std::nullopt;
    return WorkTarget::OfWorkTag(*go);
}

const ::Toil* PlayerMoveAi::PassWorkChecks(const WorkTarget& target, float reach, bool turn) {
    if (!target.Usable()) return Hint(kUsedUpText), nullptr;
    if (!target.HasEnergy()) return Hint(kNoEnergyText), nullptr;
    const glm::vec3 at = target.object->position();
    if (glm::distance(gameObject()->position(), at) >= reach) return Hint(kTooFarText), nullptr;
    if (turn) gameObject()->LookAt(at);
    if (!Tools::PlayerTalentWork(target.TalentLv)) return TalentHint(target.TalentLv), nullptr;
    if (!target.HasItems()) return Hint(kNoItemsText), nullptr;
    return target.Row();
}

void PlayerMoveAi::PlayerWork() {
    std::optional<WorkTarget> target = WorkableTarget();
    if (!target) return;
    const ::Toil* row = PassWorkChecks(*target, kWorkReach, true);
    if (!row) return;
    isBusy = true;
    eng::Animator* body = BodyAnimator();
    if (body) body->SetFloat("Speed", 0);
    if (row->CostTime <= 0) {
        if (body) body->SetTrigger(row->Action);
    } else {
        if (body) body->SetBool(row->Action, true);
        UiManager::_Instance->InitReadPanel();
        if (ReadPanelCtrl* bar = ReadPanelManager::CtrlOfHub()) bar->ReadCountDown(*row, go.get());
    }
    RefreshHud();
    switcher = Switch::Work_Pick;
}

void PlayerMoveAi::ShipWork() {
    std::optional<WorkTarget> target = WorkableTarget();
    if (!target) return;
    const ::Toil* row = PassWorkChecks(*target, kShipReach, false);
    if (!row) return;
    if (row->CostTime <= 0) {
        eng::Ref<eng::Object> worked = target->object;
        if (target->resource) target->resource->BotanyOne();
        if (!worked) return;
    }
    RefreshHud();
    switcher = Switch::Work_Pick;
}
