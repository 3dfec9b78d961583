/*
 * Checks whether the player's current guide row has a given type, and moves the record to the next
 * row when that step is finished. Complete changes the record in memory at once but leaves the HUD
 * and the save to the "GuideR" callback it schedules on the calling script, whose work Refresh
 * does.
 */
#include "guests/GuideStep.h"

#include <string>

#include "guests/GuestParts.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/scene/Script.h"
#include "platform/services/Analytics.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsSave.h"
#include "shell/ToolsUi.h"

namespace GuideStep {

const ::Guide* Current(int type) {
    const ::Archive* record = GuestParts::Record();
    if (!record) return nullptr;
    const ::Guide* row = Rows::FindById(DataManager::_Instance->guide, record->GuideId);
    return row && row->Type == type ? row : nullptr;
}

// Does not look at the step's type itself, so a caller tests Current first.
void Complete(eng::Script& owner) {
    ::Archive* record = GuestParts::Record();
    if (!record) return;
    Tools::HinPanel(Tools::StrHin(kDoneText));
    // The counter is cleared and the old id reported before GuideId moves on, so the two reports
    // carry different ids.
    record->GuidePar = 0;
    eng::Analytics::Current().MissionCompleted(std::to_string(record->GuideId));
    record->GuideId += 1;
    eng::Analytics::Current().MissionBegin(std::to_string(record->GuideId));
    owner.Invoke("GuideR", 0.5f);
}

void Refresh(eng::Script& owner) {
    if (MainPanelCtrl* hud = MainPanelCtrl::OfHub()) hud->DiaryR();
    Tools::SaveAccountInPlay();
    owner.CancelInvoke("GuideR");
}

}  // namespace GuideStep
