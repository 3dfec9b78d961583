/*
 * Shows the floating number of a hit and takes the player into death and back. Dieing and Revive
 * both work on the first record of the hub's account list and do nothing when there is none.
 * Dieing judges by the hit points already stored in that record, so the damage must be taken off
 * before the call. The two are opposites on the hub's attack flag and the body's triggers.
 */
#include "player/CombatTools.h"

#include <algorithm>
#include <string>

#include "guests/GuestParts.h"
#include "home/DiePanel/DiePanelCtrl.h"
#include "home/DiePanel/DiePanelManager.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "player/PlayerMoveAi.h"
#include "player/SubtractHpMove.h"
#include "shell/Tools.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace {

constexpr const char* kNumberTemplate = "SubtractHp";
constexpr const char* kNumberText = "NameShow";
constexpr const char* kFall = "Die";
constexpr const char* kStandUp = "Revive";

PlayerMoveAi* Figure(const UiManager& hub) {
    return hub.player ? hub.player->GetComponent<PlayerMoveAi>() : nullptr;
}

eng::Animator* FigureBody(const UiManager& hub) {
    PlayerMoveAi* figure = Figure(hub);
    return figure ? figure->BodyAnimator() : nullptr;
}

::Archive* RecordInPlay() {
    // A non-null result also proves that the hub exists, which is why Dieing and Revive
    // dereference _Instance without a check of their own.
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->playerdata || hub->playerdata->AcctonArchive.empty()) return nullptr;
    return &hub->playerdata->AcctonArchive.front();
}

}  // namespace

namespace Tools {

eng::Object* SubtractHp(const glm::vec3& posin, int HpNumber, int type) {
    eng::Object* number = eng::Instantiate(kNumberTemplate);
    if (!number) return nullptr;
    GuestParts::Reseed();
    eng::Random& random = eng::Random::Shared();
    const float dx = random.Range(-kNumberSpread, kNumberSpread);
    const float dz = random.Range(-kNumberSpread, kNumberSpread);
    number->SetPosition({posin.x + dx, posin.y + kNumberAbove, posin.z + dz});
    if (auto* text = number->FindComponent<eng::Text>(kNumberText)) {
        text->text = HpNumber < 1 ? StrHin(kNoDamageText) : std::to_string(HpNumber);
        text->color = type != 0 ? kPlayerHurtColour : kPlayerHitColour;
    }
    number->AddComponent<SubtractHpMove>();
    return number;
}

void Dieing() {
    ::Archive* record = RecordInPlay();
    if (!record || record->Hp > 0) return;
    UiManager& hub = *UiManager::_Instance;
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    if (hub.isplayerMount == 1 && hud) hud->Ride();
    if (eng::Animator* body = FigureBody(hub)) body->SetTrigger(kFall);
    if (hud) hud->Back();
    hub.InitDiePanel();
    if (hub.DiePanelManager && hub.DiePanelManager->DiePanelctrl)
        hub.DiePanelManager->DiePanelctrl->DieForm();
    // EnemyMoveAi::SubtractHp tests this flag first, so enemy strikes stop landing on a player who
    // is already down.
    hub.isWhetherAttack = false;
}

void Revive() {
    ::Archive* record = RecordInPlay();
    if (!record) return;
    UiManager& hub = *UiManager::_Instance;
    // With a maximum of 0 the record still gets 1, since 0 would count as dead at the next Dieing.
    record->Hp = std::max(record->MaxHp, 1);
    // The figure keeps its own copy, and enemies ignore a figure whose copy is below 1.
    if (PlayerMoveAi* figure = Figure(hub)) figure->Hp = record->Hp;
    hub.isWhetherAttack = true;
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->IsSleep(0);
    if (eng::Animator* body = FigureBody(hub)) {
        // Clears a fall that is still pending, so that it can't play after the body has stood up.
        body->ResetTrigger(kFall);
        body->SetTrigger(kStandUp);
    }
    SaveAccountInPlay();
}

}  // namespace Tools
