/*
 * Builds the panel by adding its controller and view to the manager's own object, storing each
 * reference before that part's Init runs.
 */
#include "guests/NpcRequirePanel/NpcRequirePanelManager.h"

#include "guests/NpcRequirePanel/NpcRequirePanelCtrl.h"
#include "guests/NpcRequirePanel/NpcRequirePanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(NpcRequirePanelManager)

void NpcRequirePanelManager::Init() {
    NpcRequirePanelctrl = gameObject()->AddComponent<NpcRequirePanelCtrl>();
    NpcRequirePanelctrl->Init();
    NpcRequirePanelview = gameObject()->AddComponent<NpcRequirePanelView>();
    NpcRequirePanelview->Init();
}
