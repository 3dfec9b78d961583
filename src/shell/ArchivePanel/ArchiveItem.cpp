/*
 * A click copies the row's slot values into the panel's controller and has it redraw the list. The
 * controller is reached through the hub at the time of the click; while the panel has none, the
 * click changes nothing.
 */
#include "shell/ArchivePanel/ArchiveItem.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/ArchivePanel/ArchivePanelCtrl.h"
#include "shell/ArchivePanel/ArchivePanelManager.h"
#include "shell/BindButton.h"
#include "shell/UiManager.h"

ENG_REGISTER(ArchiveItem)

void ArchiveItem::Awake() {
    Btn = BindOwnButton(*this, &ArchiveItem::OnClick);
}

void ArchiveItem::OnClick() {
    UiManager& hub = *UiManager::_Instance;
    if (!hub.ArchivePanelManager || !hub.ArchivePanelManager->ArchivePanelctrl) return;
    ArchivePanelCtrl& ctrl = *hub.ArchivePanelManager->ArchivePanelctrl;
    ctrl.type = Type;
    ctrl.str = str;
    ctrl.Name = Name;
    // Has to come last: the redraw replaces the rows, this one included, and colours the mark by
    // the Id just stored.
    ctrl.Refresh();
}
