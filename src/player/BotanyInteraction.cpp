/*
 * Settles one finished work on a resource: its costs, its rewards, the use count and what becomes
 * of the object. BotanyOne picks the case by TimesNumber; a limited use goes on through
 * EndLimitedUse to DieCancel, which at zero runs Remove or ShowDeath. Init has to come first,
 * since the rewards and Del are taken from the row it copies into ACC. The hub, the HUD and the
 * player figure are looked up again whenever they are needed, because they may be absent.
 */
#include "player/BotanyInteraction.h"

#include <string>

#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/sound/AudioSource.h"
#include "player/LootTools.h"
#include "player/ObjectControlManager.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "player/WorkRule.h"
#include "progression/ProgressionTools.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/save/Architecture.h"
#include "shell/save/PlayerBuff.h"
#include "world/MapResN.h"

ENG_REGISTER(BotanyInteraction)

namespace {

constexpr int kRemoved = 0;  // Del: the used-up resource leaves the scene
constexpr int kDies = 1;     // Del: it plays its death and stays
constexpr int kLayer = 22;

UiManager* Hub() {
    return UiManager::_Instance.get();
}

::Archive* Record() {
    // Null until the hub holds player data, so callers have to test it.
    UiManager* hub = Hub();
    return hub && hub->playerdata ? &hub->PlayerRecord() : nullptr;
}

void RefreshHudCounts() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->NumRefresh();
}

PlayerMoveAi* Figure() {
    UiManager* hub = Hub();
    return hub && hub->player ? hub->player->GetComponent<PlayerMoveAi>() : nullptr;
}

// The figure picks its target again a moment after this one is gone.
void FindAgainSoon() {
    if (PlayerMoveAi* figure = Figure()) figure->FindEBt();
}

void EnableBox(eng::Object& object) {
    if (auto* box = object.GetComponent<eng::BoxCollider>()) box->SetEnabled(true);
}

// A crop grown in a building: the building can be tapped again and its production starts over.
void ResetCropBuilding(eng::Object& building) {
    EnableBox(building);
    UiManager* hub = Hub();
    const auto* unit = building.GetComponent<ObjectControlManager>();
    eng::Object* frame = building.parent();
    if (!hub || !hub->playerdata || !unit || !frame) return;
    const glm::vec3 at = frame->localPosition();
    // The saved entry is found by the building's id and the position of its parent, compared
    // exactly; the first match is reset and ends the search.
    for (::Architecture& placed : hub->playerdata->PlayerArchitecture) {
        if (placed.ID != unit->Id || placed.x != at.x || placed.y != at.y || placed.z != at.z)
            continue;
        placed.isManufacture = placed.MakingObj = placed.MakingTime = placed.MakingNumberObj = 0;
        placed.UpTime = 0;
        return;
    }
}

}  // namespace

void BotanyInteraction::Init() {
    ACC = CopyWorkRule(*this, "BotanyInteraction");
    DropNpc = ACC.DropNpc;
    DropId = ACC.DropId;
}

void BotanyInteraction::BotanyOne() {
    if (!PlantKind) return;
    // ToilFalse refuses the work even while uses are left.
    if (TimesNumber == 0 || toilstate == Toilstate::ToilFalse) {
        eng::Log::Debug("它需要一段时间生长出来");
        return;
    }
    if (TimesNumber < 0) {
        PlayUseSound();
        eng::Log::Debug("无限");
        PayCosts();
        PayRewards();
        RefreshHudCounts();
        return;
    }
    // With 3 uses, the first two works pay only costs (3 to 2, 2 to 1); the third takes the other
    // branch, pays the rewards too and brings the count to 0.
    if (TimesNumber >= 2) {
        PlayUseSound();
        PayCosts();
    } else {
        toilstate = Toilstate::ToilFalse;
        PayCosts();
        PayRewards();
    }
    EndLimitedUse();
}

void BotanyInteraction::PlayUseSound() {
    auto* source = gameObject()->GetComponent<eng::AudioSource>();
    const ::Archive* record = Record();
    if (!source || !record) return;
    // The volume is taken from the save at each use, so a changed setting is heard at the next
    // one.
    source->SetVolume(record->Sound);
    source->PlayOneShot(source->Clip());
}

void BotanyInteraction::PayCosts() {
    Tools::PlayerDeductEp(CostEp);
    if (PropId > 0 && PropQTY > 0) Tools::PlayerCosProp(PropId, PropQTY);
}

void BotanyInteraction::PayRewards() {
    PayWorkRewards(ACC, *gameObject(), Tools::DropByKind);
}

void BotanyInteraction::EndLimitedUse() {
    TimesNumber -= 1;
    RefreshHudCounts();
    if (ResNum > 0) {
        if (auto* point = gameObject()->GetComponent<MapResN>()) point->ResN();
        // Cleared so that later uses do not tell the resource point again.
        ResNum = 0;
    }
    DieCancel();
}

void BotanyInteraction::DieCancel() {
    if (TimesNumber != 0) return;
    if (ACC.Del == kRemoved)
        Remove();
    else if (ACC.Del == kDies)
        ShowDeath();
}

void BotanyInteraction::Remove() {
    // The task counts this resource: the figure's target may already be another object.
    Tools::TaskProgress(Id);
    Tools::ClearFigureTarget();
    eng::Object& self = *gameObject();
    self.SetLayer(kLayer);
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) {
        hud->Opt = 0;
        hud->Refresh();
    }
    FindAgainSoon();
    eng::Object* parent = self.parent();
    // A crop of this kind restarts its building's production, while the next case only makes the
    // parent's collider work again. Both need the parent, which was read before this object is
    // destroyed.
    if (Type == 9 && Category == 3 && parent) ResetCropBuilding(*parent);
    if (Type == 4 && Category == 10 && parent) EnableBox(*parent);
    // Comes last because the steps above still work on this object and its parent.
    eng::Destroy(&self);
}

void BotanyInteraction::ShowDeath() {
    Tools::ClearFigureTarget();
    eng::Object& self = *gameObject();
    // The object stays in the scene, so category 2 loses its collider and category 1 its tag.
    if (Type == 9 && Category == 2)
        if (auto* box = self.GetComponent<eng::BoxCollider>()) box->SetEnabled(false);
    if (Type == 9 && Category == 1) self.SetTag("Untagged");
    // The animator sits on the object itself for category 4 of type 9 and otherwise on its first
    // child. If either is missing only the animation is skipped; the layer change and the new
    // search still happen.
    eng::Object* animated = (Type == 9 && Category == 4) ? &self : self.child(0);
    if (eng::Animator* animator = animated ? animated->GetComponent<eng::Animator>() : nullptr)
        animator->SetBool("Die", true);
    self.SetLayer(kLayer);
    FindAgainSoon();
}

void BotanyInteraction::OvreCrop() {
    if (eng::Object* crop = gameObject()->Find("crop")) crop->SetActive(false);
}

void BotanyInteraction::GuideR() {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->DiaryR();
    Tools::SaveAccountInPlay();
    // Drops calls of this method still scheduled by name, so the diary step and the save are not
    // repeated.
    CancelInvoke("GuideR");
}
