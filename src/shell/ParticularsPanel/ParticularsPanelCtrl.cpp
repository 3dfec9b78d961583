/*
 * Back only deactivates the panel, so the hub can show the same one again; Refresh is empty
 * because nothing here is computed.
 */
#include "shell/ParticularsPanel/ParticularsPanelCtrl.h"

#include "platform/scene/Registry.h"
#include "shell/ParticularsPanel/ParticularsPanelManager.h"
#include "shell/UiManager.h"

ENG_REGISTER(ParticularsPanelCtrl)

void ParticularsPanelCtrl::Init() {
    ParticularsPanelmanager = GetComponent<ParticularsPanelManager>();
}

void ParticularsPanelCtrl::Refresh() {}

void ParticularsPanelCtrl::Back() {
    gameObject()->SetActive(false);
}
