/*
 * Adds the controller and then the view to the page's object; both find this manager there in
 * their Init, so it must be attached beforehand.
 */
#include "shell/ParticularsPanel/ParticularsPanelManager.h"

#include "platform/scene/Registry.h"
#include "shell/ParticularsPanel/ParticularsPanelCtrl.h"
#include "shell/ParticularsPanel/ParticularsPanelView.h"

ENG_REGISTER(ParticularsPanelManager)

void ParticularsPanelManager::Init() {
    ParticularsPanelctrl = gameObject()->AddComponent<ParticularsPanelCtrl>();
    ParticularsPanelctrl->Init();
    ParticularsPanelview = gameObject()->AddComponent<ParticularsPanelView>();
    ParticularsPanelview->Init();
}
