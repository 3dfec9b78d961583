#include "progression/ProgressionTools.h"

#include "platform/core/Engine.h"
#include "platform/core/Notice.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"
#include "progression/StatTools.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace Tools {

namespace {

constexpr const char* kBanner = "NewsPanel";

// The bounds of a level: experience to leave it and hit points, refilled. The energy maximum
// rises by as much as the level's own rises over the one before, so a maximum raised otherwise
// (the max-energy reward) is kept.
void ApplyLevel(::Archive& record) {
    const ::Level* row = PlayerLvMaxExp(record.LV);
    if (!row) return;  // a level the table lacks keeps the bounds of the one before
    record.MaxExp = row->Exp;
    if (const ::Level* before = PlayerLvMaxExp(record.LV - 1))
        record.MaxPlayerPower += row->Ep - before->Ep;
    else
        record.MaxPlayerPower = row->Ep;
    record.MaxHp = row->Hp;
    record.Hp = record.MaxHp;
}

// A record without an experience bound (one saved before levels had rows) takes its level's;
// true when there is a bound to level against.
bool HasBound(::Archive& record) {
    if (record.MaxExp <= 0)
        if (const ::Level* row = PlayerLvMaxExp(record.LV)) record.MaxExp = row->Exp;
    return record.MaxExp > 0;
}

}  // namespace

const ::Level* PlayerLvMaxExp(int lv) {
    return Rows::FindBy(DataManager::_Instance->level, &::Level::Lv, lv);
}

void PlayerIncreaseExp() {
    UiManager& hub = *UiManager::_Instance;
    ::Archive& record = hub.PlayerRecord();
    if (record.LV >= record.MaxLV) return;
    const int before = record.LV;
    while (HasBound(record) && record.Exp >= record.MaxExp) {
        record.Exp -= record.MaxExp;
        record.LV += 1;
        UpLv();
        ApplyLevel(record);
        if (record.LV >= record.MaxLV) {
            record.Exp = 0;
            break;
        }
    }
    if (record.LV != before) UpdateAttack(*hub.playerdata, *DataManager::_Instance);
    SaveAccountInPlay();
}

void UpLv() {
    UiManager& hub = *UiManager::_Instance;
    if (hub.Canvas)
        if (eng::Object* banner = eng::Instantiate(kBanner, hub.Canvas.get())) {
            banner->SetLocalPosition({0, 1, 0});
            if (auto* text = banner->FindComponent<eng::Text>("Bg/Text"))
                text->text = StrHin(kLevelUpText);
        }
    eng::Notice::Post("banner", StrHin(kLevelUpText));
    DataManager::_Instance->LvUp();
}

}  // namespace Tools
