/*
 * Finds the label that the controller's Hin writes to; the panel has no buttons, so there is
 * nothing to bind.
 */
#include "shell/HintPanel/HintPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/HintPanel/HintPanelCtrl.h"
#include "shell/HintPanel/HintPanelManager.h"

ENG_REGISTER(HintPanelView)

void HintPanelView::Init() {
    HintPanelmanager = GetComponent<HintPanelManager>();
    FindUI();
    EventBind();
}

void HintPanelView::FindUI() {
    HintText = gameObject()->FindComponent<eng::Text>("Bg/HintText");
}

void HintPanelView::EventBind() {}
