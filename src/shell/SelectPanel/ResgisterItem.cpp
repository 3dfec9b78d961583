/*
 * Turns a click on a server row into the chosen server: Send looks up the row's id in the server
 * table, writes the name found there on the enter-server panel and hides the list.
 */
#include "shell/SelectPanel/ResgisterItem.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BindButton.h"
#include "shell/DataManager.h"
#include "shell/SelectServerPanel/SelectServerPanelManager.h"
#include "shell/SelectServerPanel/SelectServerPanelView.h"
#include "shell/UiManager.h"

ENG_REGISTER(ResgisterItem)

void ResgisterItem::Awake() {
    btn = BindOwnButton(*this, &ResgisterItem::Send);
}

void ResgisterItem::Send() {
    UiManager& hub = *UiManager::_Instance;
    eng::Text* name =
        hub.SelectServerPanelManager && hub.SelectServerPanelManager->SelectServerPanelview
            ? hub.SelectServerPanelManager->SelectServerPanelview->NameText.get()
            : nullptr;
    // The list is hidden only on a match, even when there is no name label to write. The scan does
    // not stop there, so of two servers with the same id the later name stays.
    for (const ::ServerEnter& server : DataManager::_Instance->server) {
        if (server.ServerId != str) continue;
        if (name) name->text = server.ServerName;
        if (hub.SelectPanel) hub.SelectPanel->SetActive(false);
    }
}
