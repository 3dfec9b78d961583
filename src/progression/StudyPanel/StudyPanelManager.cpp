/*
 * Attaches the controller and then the view to its own object; each finds this manager through
 * GetComponent, and through it the other.
 */
#include "progression/StudyPanel/StudyPanelManager.h"

#include "platform/scene/Registry.h"
#include "progression/StudyPanel/StudyPanelCtrl.h"
#include "progression/StudyPanel/StudyPanelView.h"

ENG_REGISTER(StudyPanelManager)

void StudyPanelManager::Init() {
    StudyPanelctrl = gameObject()->AddComponent<StudyPanelCtrl>();
    StudyPanelctrl->Init();
    StudyPanelview = gameObject()->AddComponent<StudyPanelView>();
    StudyPanelview->Init();
}
