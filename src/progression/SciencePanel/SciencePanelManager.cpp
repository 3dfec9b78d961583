/*
 * Sets up the collection's controller and view on its own object, in which both look for this
 * manager to reach each other.
 */
#include "progression/SciencePanel/SciencePanelManager.h"

#include "platform/scene/Registry.h"
#include "progression/SciencePanel/SciencePanelCtrl.h"
#include "progression/SciencePanel/SciencePanelView.h"

ENG_REGISTER(SciencePanelManager)

void SciencePanelManager::Init() {
    SciencePanelctrl = gameObject()->AddComponent<SciencePanelCtrl>();
    SciencePanelctrl->Init();
    SciencePanelview = gameObject()->AddComponent<SciencePanelView>();
    SciencePanelview->Init();
}
