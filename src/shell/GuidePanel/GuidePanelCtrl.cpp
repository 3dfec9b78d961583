/*
 * Closes the guide pointer by deactivating its object, which stays in place and can be shown
 * again.
 */
#include "shell/GuidePanel/GuidePanelCtrl.h"

#include "platform/scene/Registry.h"
#include "shell/GuidePanel/GuidePanelManager.h"
#include "shell/UiManager.h"

ENG_REGISTER(GuidePanelCtrl)

void GuidePanelCtrl::Init() {
    GuidePanelmanager = GetComponent<GuidePanelManager>();
}

void GuidePanelCtrl::Over() {
    gameObject()->SetActive(false);
}
