/*
 * Puts both halves of the panel on its own object, where each finds this manager with
 * GetComponent, and keeps a reference to both so that one half can reach the other.
 */
#include "shell/ArchivePanel/ArchivePanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/ArchivePanel/ArchivePanelCtrl.h"
#include "shell/ArchivePanel/ArchivePanelView.h"

ENG_REGISTER(ArchivePanelManager)

void ArchivePanelManager::Init() {
    ArchivePanelctrl = gameObject()->AddComponent<ArchivePanelCtrl>();
    ArchivePanelctrl->Init();
    ArchivePanelview = gameObject()->AddComponent<ArchivePanelView>();
    ArchivePanelview->Init();
}
