/*
 * Builds the list of teleport circles from the Matrix table and the player's saved completion
 * records. Refresh clears the old rows, ListCircle decides whether a circle is left out, shown as
 * unusable or offered, and MakeRow creates the widget. The view is reached through the manager, so
 * the manager's MatrixPanelview must be set before a Refresh can show anything. NpcID is read
 * while the list is built, so changing it later has no effect until the next Refresh.
 */
#include "world/MatrixPanel/MatrixPanelCtrl.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "shell/DataManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "world/MatrixPanel/MatrixItem.h"
#include "world/MatrixPanel/MatrixPanelManager.h"
#include "world/MatrixPanel/MatrixPanelView.h"
#include "world/TravelTools.h"

ENG_REGISTER(MatrixPanelCtrl)

namespace {

void SetChild(eng::Object& row, const char* child, const std::string& text) {
    if (auto* label = row.FindComponent<eng::Text>(child)) label->text = text;
}

}  // namespace

void MatrixPanelCtrl::Init() {
    MatrixPanelmanager = GetComponent<MatrixPanelManager>();
}

MatrixPanelView* MatrixPanelCtrl::View() const {
    return MatrixPanelmanager ? MatrixPanelmanager->MatrixPanelview.get() : nullptr;
}

void MatrixPanelCtrl::Refresh() {
    Expurgate();
    const auto& rows = DataManager::_Instance->matrix;
    // The start is a position in the table, not an Id: the 24 rows at 0 to 23 are passed over, so
    // the order of the table matters.
    for (size_t p = kFirstCircle; p < rows.size(); ++p) ListCircle(rows[p]);
}

void MatrixPanelCtrl::ListCircle(const ::Matrix& row) {
    if (row.NpcId == NpcID) return;
    const std::string name = Tools::StrHin(Tools::MapName(row.MapId));
    const std::string cost = Tools::StrHin(kCostText) + std::to_string(row.Ep);
    // Type 1 circles are offered without looking at the saved records.
    if (row.Type == 1) return MakeRow(row.Id, name, cost);
    const ::Data* slot = UiManager::_Instance ? UiManager::_Instance->playerdata : nullptr;
    const ::Completed* record = slot ? Rows::FindById(slot->completed, row.ReBID) : nullptr;
    // A circle with no saved record gets no row at all, unlike one whose record shows another
    // model.
    if (!record) return;
    // Id 0 makes the row a plain notice, since MatrixItem::send ignores it. With a row NpcId of 7,
    // a record showing 5 ends here, while one showing 7 gets a usable row.
    if (record->Npcid != row.NpcId) return MakeRow(0, Tools::StrHin(kNotRebuiltText), "");
    MakeRow(row.Id, name, cost);
}

void MatrixPanelCtrl::MakeRow(int id, const std::string& name, const std::string& cost) {
    MatrixPanelView* view = View();
    if (!view || !view->Content || !view->MatrixItem) return;
    eng::Object* made = view->MatrixItem->Instantiate(
        eng::Engine::Current().scene(), eng::Engine::Current().resources(), view->Content.get());
    if (!made) return;
    made->SetName("Circle" + std::to_string(id));
    SetChild(*made, "Name", name);
    SetChild(*made, "Text", cost);
    if (auto* item = made->GetComponent<::MatrixItem>()) item->ID = id;
}

void MatrixPanelCtrl::Expurgate() {
    MatrixPanelView* view = View();
    if (!view || !view->Content) return;
    for (const auto& child : view->Content->children()) {
        // Hidden at once so that the old rows are not seen or tapped beside the new ones.
        child->SetActive(false);
        eng::Destroy(child.get());
    }
}

void MatrixPanelCtrl::Back() {
    NpcID = 0;
    gameObject()->SetActive(false);
}
