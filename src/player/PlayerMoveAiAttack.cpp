// The figure's attacks: bare hands, a weapon with or without ammunition, and the bow, which is
// drawn by holding its press button and shot when it is let go. The strike itself lands at the
// attack clip's hit frame (PlayerAction::SubtractHp); here the attack value is fixed, the clip
// started and energy and ammunition paid.

#include <algorithm>
#include <string>

#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/anim/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Object.h"
#include "player/AttackHints.h"
#include "player/PlayerAction.h"
#include "player/PlayerMoveAi.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/Tools.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace {

constexpr int kBareHands = 1;  // the weapon field's value for an empty hand
constexpr int kBow = 2;        // Weapon::Type of a bow
constexpr int kBareHandsClip = 9;
constexpr float kCrouchClearAfter = 1.5f;
constexpr float kBareHandsFacing = 2;
constexpr float kFullDraw = 1;  // seconds of holding past the press that draw the bow fully

using namespace AttackHints;

UiManager* Hub() {
    return UiManager::_Instance.get();
}

bool Riding() {
    return Hub() && Hub()->isplayerMount == 1;
}

::Archive* Record() {
    return Hub() ? &Hub()->PlayerRecord() : nullptr;
}

void Hint(int id) {
    Tools::HinPanel(Tools::StrHin(id));
}

// "511 : Arrow": a hint followed by the name of the item that is short.
void ShortHint(int id, int item) {
    Tools::HinPanel(Tools::StrHin(id) + " : " + Tools::StrHin(Tools::PropName(item)));
}

void RefreshHud() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->Refresh();
}

// The held weapon's row when the player owns it; nullptr otherwise (the attack does nothing).
const ::Weapon* HeldWeapon(const ::Archive& record) {
    DataManager* tables = DataManager::_Instance.get();
    const ::Data* slot = tables && tables->Curret ? Rows::FindById(tables->Curret->AcctonData,
                                                                   tables->Curret->AcctonDataId)
                                                  : nullptr;
    if (!slot || !Rows::FindById(slot->AcctonWeapon, record.GearWeapon)) return nullptr;
    return Rows::FindById(tables->weapon, record.GearWeapon);
}

bool IsCreature(const eng::Object* target) {
    return target && (target->tag() == "Enemy" || target->tag() == "Prey");
}

}  // namespace

PlayerAction* PlayerMoveAi::BodyAction() const {
    eng::Object* body = gameObject()->FindDeep("Body");
    return body ? body->GetComponent<PlayerAction>() : nullptr;
}

float PlayerMoveAi::DistanceTo(const eng::Object& target) const {
    return glm::distance(gameObject()->position(), target.position());
}

void PlayerMoveAi::Face(const eng::Object& target) {
    gameObject()->LookAt(target.position());
}

void PlayerMoveAi::StartAttack(int clip, bool clearCrouchLater) {
    ::Archive& record = *Record();
    isBusy = true;
    if (PlayerAction* action = BodyAction()) action->Attack = BuffAttack * record.Attack;
    if (eng::Animator* body = BodyAnimator()) {
        if (clip != 0) body->SetInteger("Type", clip);
        body->SetTrigger("Attack");
    }
    if (clearCrouchLater) Invoke("CrounchPlayer", kCrouchClearAfter);
    record.PlayerPower -= SubtractPower;
    RefreshHud();
}

void PlayerMoveAi::PlayerAttack() {
    if (isBusy || Riding()) return;
    ::Archive* record = Record();
    if (!record) return;
    if (record->PlayerPower < SubtractPower) return Hint(kNoEnergy);
    eng::Object* target = go.get();
    if (record->GearWeapon == kBareHands) {
        if (target && !IsCreature(target)) return;
        if (target && DistanceTo(*target) < kBareHandsFacing) Face(*target);
        return StartAttack(kBareHandsClip, true);
    }
    const ::Weapon* weapon = HeldWeapon(*record);
    if (!weapon) return;
    if (weapon->Type == kBow) {
        if (!isYuan) Hint(kBowButton);
        return;
    }
    // Types 1 and 3 have clips of their number; any other type keeps the clip chosen last.
    const int clip = weapon->Type == 1 || weapon->Type == 3 ? weapon->Type : 0;
    const bool ammunition = weapon->PropId != 0;
    if (ammunition && !Tools::PlayerPackMackNumber(weapon->PropId, weapon->PropNum))
        return ShortHint(kShort, weapon->PropId);
    if (target && !IsCreature(target)) {
        if (ammunition) Hint(kNoCreature);
        return;
    }
    if (target) {
        const float distance = DistanceTo(*target);
        if (weapon->MinRange < distance && distance < weapon->MaxRange) Face(*target);
    }
    // A weapon without ammunition swung at nothing leaves the crouch as it is.
    StartAttack(clip, ammunition || target);
    if (ammunition) Tools::PlayerCosProp(weapon->PropId, weapon->PropNum);
}

void PlayerMoveAi::PlayerArchery() {
    if (isBusy || Riding()) return;
    ::Archive* record = Record();
    if (!record || record->PlayerPower < SubtractPower || record->GearWeapon == kBareHands) return;
    const ::Weapon* weapon = HeldWeapon(*record);
    if (!weapon) return;
    if (weapon->Type == 1) return Hint(kNotABow);
    const bool ammunition = weapon->PropId != 0;
    if (ammunition && !Tools::PlayerPackMackNumber(weapon->PropId, weapon->PropNum))
        return ShortHint(kBowShort, weapon->PropId);
    eng::Object* target = go.get();
    if (target && !IsCreature(target)) {
        if (ammunition) Hint(kNoCreature);
        return;
    }
    if (target && DistanceTo(*target) < weapon->MaxRange) Face(*target);
    isBusy = true;
    if (eng::Animator* body = BodyAnimator()) {
        body->SetInteger("Type", kBow);
        body->SetTrigger("Attack");
        body->SetBool("She", true);
    }
    record->PlayerPower -= SubtractPower;
    if (ammunition) Tools::PlayerCosProp(weapon->PropId, weapon->PropNum);
    RefreshHud();
}

void PlayerMoveAi::Archery() {
    if (Riding()) return;
    ::Archive* record = Record();
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    if (!record) return;
    if (eng::LineRenderer* laser = Laser.get()) laser->SetEnabled(false);
    // The bow draws over the first second held past the press: a longer hold shoots no farther.
    const float held = hud ? hud->longPress : 0;
    const ::Weapon* weapon = HeldWeapon(*record);
    const float reach = weapon ? weapon->MaxRange : 0;
    if (PlayerAction* action = BodyAction()) {
        action->Range = reach * std::clamp(held / kFullDraw, 0.0f, 1.0f);
        action->Attack = BuffAttack * record->Attack;
    }
    if (eng::Animator* body = BodyAnimator()) body->SetBool("She", false);
    if (hud) hud->longPress = 0;
}
