/*
 * Builds the panel from its own object. Both parts fetch this manager with GetComponent in their
 * Init, so it must already be attached there.
 */
#include "home/DiaryPanel/DiaryPanelManager.h"

#include "home/DiaryPanel/DiaryPanelCtrl.h"
#include "home/DiaryPanel/DiaryPanelView.h"
#include "platform/scene/Registry.h"

ENG_REGISTER(DiaryPanelManager)

void DiaryPanelManager::Init() {
    DiaryPanelctrl = gameObject()->AddComponent<DiaryPanelCtrl>();
    DiaryPanelctrl->Init();
    DiaryPanelview = gameObject()->AddComponent<DiaryPanelView>();
    DiaryPanelview->Init();
}
