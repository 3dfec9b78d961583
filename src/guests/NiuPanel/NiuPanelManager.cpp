/*
 * Adds the controller and then the view to its own object, where each one's Init looks this
 * manager up.
 */
#include "guests/NiuPanel/NiuPanelManager.h"

#include "guests/NiuPanel/NiuPanelCtrl.h"
#include "guests/NiuPanel/NiuPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(NiuPanelManager)

void NiuPanelManager::Init() {
    NiuPanelctrl = gameObject()->AddComponent<NiuPanelCtrl>();
    NiuPanelctrl->Init();
    NiuPanelview = gameObject()->AddComponent<NiuPanelView>();
    NiuPanelview->Init();
}
