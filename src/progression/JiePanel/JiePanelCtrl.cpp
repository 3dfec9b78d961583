/*
 * Fills the talent detail from a talent's level and the Study table. OpenOn has the hub open the
 * panel and then calls Refresh, which reads the level from the player's data, writes the present
 * and next rows into the view's four texts and switches between the two notes. The view is reached
 * through the manager on each refresh, so both must be attached by then.
 */
#include "progression/JiePanel/JiePanelCtrl.h"

#include <stdexcept>

#include "platform/core/Checked.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Text.h"
#include "progression/JiePanel/JiePanelManager.h"
#include "progression/JiePanel/JiePanelView.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(JiePanelCtrl)

namespace {

void SetText(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetActive(eng::Object* object, bool active) {
    if (object) object->SetActive(active);
}

// Rows are counted from 0 and levels from 1, so the row of level n is at position n - 1.
const ::Study& LevelRow(int position) {
    return eng::At(DataManager::_Instance->study, position, "Study");
}

}  // namespace

void JiePanelCtrl::Init() {
    JiePanelmanager = GetComponent<JiePanelManager>();
}

JiePanelView& JiePanelCtrl::View() const {
    // Refresh calls this first, so a missing view throws before any text or the stored level has
    // changed.
    if (!JiePanelmanager || !JiePanelmanager->JiePanelview)
        throw std::logic_error("JiePanel: no view");
    return *JiePanelmanager->JiePanelview;
}

std::string JiePanelCtrl::ChanceOf(const ::Study& row) {
    return Tools::StrAt(kChanceText) + std::to_string(row.Ep) + "%";
}

std::string JiePanelCtrl::AmountOf(const ::Study& row) {
    return Tools::StrAt(kAmountText) + std::to_string(row.MinExp) + " ~ " +
           std::to_string(row.MaxExp);
}

void JiePanelCtrl::Refresh(int str) {
    JiePanelView& view = View();
    // The panel is reused for different talents, so old texts are cleared first; at the top level
    // the two next-level texts are not written again and stay empty.
    for (eng::Text* text : {view.ATips.get(), view.BTips.get(), view.CTips.get(), view.DTips.get()})
        SetText(text, "");
    Str = eng::At(UiManager::_Instance->playerdata->Talentdata, str, "Talentdata").Lv;
    if (Str <= 1) {  // a level below 1 is shown as the first
        SetText(view.ATips.get(), Tools::StrAt(kNoBonusText));
        SetText(view.BTips.get(), Tools::StrAt(kNoBonusText));
    } else {
        // Level 5 reads row 4 here and row 5 as its next; a stored level of 25 is held to 19 and
        // reads row 18.
        const ::Study& now = LevelRow(std::min(Str, kTopLevel) - 1);
        SetText(view.ATips.get(), ChanceOf(now));
        SetText(view.BTips.get(), AmountOf(now));
    }
    const bool top = Str >= kTopLevel;
    if (top) {
        Str = kTopLevel;
    } else {
        // Str is also the position of the following level's row. A stored level of 0 is raised to
        // 1, so it shows the same next row as level 1.
        const ::Study& next = LevelRow(std::max(Str, 1));
        SetText(view.CTips.get(), ChanceOf(next));
        SetText(view.DTips.get(), AmountOf(next));
    }
    SetActive(view.Tips.get(), !top);
    SetActive(view.MTips.get(), top);
}

void JiePanelCtrl::Back() {
    gameObject()->SetActive(false);
}

void JiePanelCtrl::OpenOn(int position) {
    UiManager& hub = *UiManager::_Instance;
    // Opening comes first because the hub's panel reference is read right after it.
    hub.InitJiePanel();
    if (hub.JiePanelManager && hub.JiePanelManager->JiePanelctrl)
        hub.JiePanelManager->JiePanelctrl->Refresh(position);
}
