/*
 * Assembles the hint panel on its own object; Init must finish before Hin can find the label to
 * write.
 */
#include "shell/HintPanel/HintPanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/HintPanel/HintPanelCtrl.h"
#include "shell/HintPanel/HintPanelView.h"

ENG_REGISTER(HintPanelManager)

void HintPanelManager::Init() {
    HintPanelctrl = gameObject()->AddComponent<HintPanelCtrl>();
    HintPanelctrl->Init();
    HintPanelview = gameObject()->AddComponent<HintPanelView>();
    HintPanelview->Init();
}
