/*
 * Rebuilds the tool list from the save: Refresh clears the old rows, adds one for each entry of
 * the tool table through the view, and works out the attack before showing it. Each row is given
 * its tool's position, which SciencePanelItem uses when the row is tapped. Back empties the list
 * as well as hiding the panel, so the rows have to be built again before the next showing.
 */
#include "progression/SciencePanel/SciencePanelCtrl.h"

#include <stdexcept>
#include <string>

#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/SciencePanel/SciencePanelItem.h"
#include "progression/SciencePanel/SciencePanelManager.h"
#include "progression/SciencePanel/SciencePanelView.h"
#include "progression/StarTiers.h"
#include "progression/StatTools.h"
#include "shell/DataManager.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(SciencePanelCtrl)

namespace {

UiManager& Hub() {
    if (!UiManager::_Instance) throw std::logic_error("tool collection: no hub in this scene");
    return *UiManager::_Instance;
}

}  // namespace

void SciencePanelCtrl::Init() {
    SciencePanelmanager = GetComponent<SciencePanelManager>();
}

void SciencePanelCtrl::Refresh() {
    // The old rows are destroyed at the end of the frame, so until then they share the list with
    // the new ones.
    CancelProp();
    SciencePanelView* view =
        SciencePanelmanager ? SciencePanelmanager->SciencePanelview.get() : nullptr;
    if (!view) return;
    UiManager& hub = Hub();
    ::Data& slot = *hub.playerdata;
    const DataManager& tables = *DataManager::_Instance;
    for (size_t i = 0; i < tables.tool.size(); ++i) {
        eng::Object* row = view->AddRow();
        // A missing template or list would fail for the later tools too, so the loop ends here;
        // the attack is still updated.
        if (!row) break;
        auto* item = row->GetComponent<SciencePanelItem>();
        if (!item) item = row->AddComponent<SciencePanelItem>();
        // The save's list runs parallel to the tool table: entry i holds the level of tool i, and
        // a level below 1 means not owned.
        const int level = eng::At(slot.AcctonTool, i, "AcctonTool").Lv;
        if (level >= 1) {
            const ::Tool& tool = tables.tool[i];
            if (auto* icon = row->FindComponent<eng::Image>("Icon"))
                icon->sprite = Tools::ToIcon(tool.IconId);
            if (auto* name = row->FindComponent<eng::Text>("Text"))
                name->text = Tools::StrAt(tool.NameTX);
            item->str = static_cast<int>(i);
        } else {
            // OnChick ignores a row with -1. Its icon and text stay as the template has them.
            item->str = -1;
        }
        Tools::ShowRowStars(*row, level);
    }
    // The one derived attack: the tools' 20 a level with the level's base and the gear's bonus.
    Tools::UpdateAttack(slot, tables);
    if (view->Zl) view->Zl->text = std::to_string(hub.PlayerRecord().Attack);
}

void SciencePanelCtrl::CancelProp() {
    SciencePanelView* view =
        SciencePanelmanager ? SciencePanelmanager->SciencePanelview.get() : nullptr;
    if (!view || !view->ShowA) return;
    for (const auto& row : view->ShowA->children()) eng::Destroy(row.get());
}

void SciencePanelCtrl::Back() {
    Hub().OptForObject = nullptr;
    CancelProp();
    gameObject()->SetActive(false);
}
