/*
 * Rebuilds the server list from the server table: Refresh clears the old rows, then makes one from
 * the template for each server and hands it the id its button will look up. The view must be
 * stored in the manager before Refresh or Eliminate runs.
 */
#include "shell/SelectPanel/SelectPanelCtrl.h"

#include "platform/core/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Template.h"
#include "shell/DataManager.h"
#include "shell/SelectPanel/ResgisterItem.h"
#include "shell/SelectPanel/SelectPanelManager.h"
#include "shell/SelectPanel/SelectPanelView.h"
#include "shell/ToolsUi.h"

ENG_REGISTER(SelectPanelCtrl)

void SelectPanelCtrl::Init() {
    SelectPanelmanager = GetComponent<SelectPanelManager>();
}

void SelectPanelCtrl::Refresh() {
    // Old rows go first, so a repeated refresh does not list a server twice.
    Eliminate();
    const SelectPanelView& view = *SelectPanelmanager->SelectPanelview;
    if (!view.Content || !view.RegisterItem) return;
    eng::Engine& engine = eng::Engine::Current();
    for (const ::ServerEnter& server : DataManager::_Instance->server) {
        eng::Object* row =
            view.RegisterItem->Instantiate(engine.scene(), engine.resources(), view.Content.get());
        // A row that could not be made is skipped, and the remaining servers are still listed.
        if (!row) continue;
        row->SetName("Server" + std::to_string(server.ServerId));
        Tools::SetLabel(row, server.ServerName);
        // The id ties the row to its server; without it str stays 0 and a click would look for
        // server 0.
        if (auto* item = row->GetComponent<ResgisterItem>()) item->str = server.ServerId;
    }
}

void SelectPanelCtrl::Eliminate() {
    const SelectPanelView& view = *SelectPanelmanager->SelectPanelview;
    if (!view.Content) return;
    for (const auto& child : view.Content->children()) eng::Destroy(child.get());
}

void SelectPanelCtrl::Back() {
    gameObject()->SetActive(false);
}
