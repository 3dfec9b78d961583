/*
 * Fills the talent list with rows made from the talent table and empties it on closing. Refresh
 * clears the old rows, then makes each new one from the view's template and gives it icon, name,
 * list position and stars; the position later tells TalentItem which talent to open.
 */
#include "progression/TalentPanel/TalentPanelCtrl.h"

#include <stdexcept>
#include <string>

#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/StarTiers.h"
#include "progression/TalentPanel/TalentItem.h"
#include "progression/TalentPanel/TalentPanelManager.h"
#include "progression/TalentPanel/TalentPanelView.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(TalentPanelCtrl)

void TalentPanelCtrl::Init() {
    TalentPanelmanager = GetComponent<TalentPanelManager>();
}

TalentPanelView& TalentPanelCtrl::View() const {
    if (!TalentPanelmanager || !TalentPanelmanager->TalentPanelview)
        throw std::logic_error("TalentPanel: no view");
    return *TalentPanelmanager->TalentPanelview;
}

void TalentPanelCtrl::Refresh() {
    CancelProp();
    TalentPanelView& view = View();
    const std::vector<::Talent>& talents = DataManager::_Instance->talent;
    const ::Data& slot = *UiManager::_Instance->playerdata;
    for (size_t i = 0; i < talents.size(); ++i) {
        eng::Object* row = eng::Instantiate(view.TItem, view.Talent.get());
        // A talent whose row could not be made is left out; the others still follow.
        if (!row) continue;
        row->SetName(std::to_string(i));  // the talent's position names its row
        if (auto* icon = row->FindComponent<eng::Image>("Icon"))
            icon->sprite = Tools::ToIcon(talents[i].Icon);
        if (auto* name = row->FindComponent<eng::Text>("Text"))
            name->text = Tools::StrAt(talents[i].NameTX);
        auto* item = row->GetComponent<TalentItem>();
        // A template that already carries the component keeps it, so it is not added twice.
        if (!item) item = row->AddComponent<TalentItem>();
        item->ID = static_cast<int>(i);
        // The slot's levels are matched to talents by list position, not by Id.
        const int level = eng::At(slot.Talentdata, i, "Talentdata").Lv;
        if (level >= 2) Tools::ShowRowStars(*row, level);
    }
}

void TalentPanelCtrl::BackBtn() {
    UiManager::_Instance->OptForObject = nullptr;
    CancelProp();
    gameObject()->SetActive(false);
}

void TalentPanelCtrl::CancelProp() {
    eng::Object* content = View().Talent.get();
    if (!content) return;
    // Destruction waits for the end of the frame, so the child list does not change under this
    // loop, and after Refresh old and new rows share the content until then.
    for (const auto& row : content->children()) eng::Destroy(row.get());
}
