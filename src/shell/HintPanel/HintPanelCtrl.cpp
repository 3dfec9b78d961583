/*
 * Writes the hint text into the view's label and hides the panel on a timer.
 */
#include "shell/HintPanel/HintPanelCtrl.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Text.h"
#include "shell/HintPanel/HintPanelManager.h"
#include "shell/HintPanel/HintPanelView.h"

ENG_REGISTER(HintPanelCtrl)

void HintPanelCtrl::Init() {
    HintPanelmanager = GetComponent<HintPanelManager>();
}

void HintPanelCtrl::Hin(const std::string& text) {
    HintPanelView* view = HintPanelmanager ? HintPanelmanager->HintPanelview.get() : nullptr;
    if (view && view->HintText) {
        view->HintText->text.clear();
        view->HintText->text = text;
    }
    // Calls by name, so it must match the Back listed in ENG_METHODS. The hide is scheduled even
    // when there is no label.
    Invoke("Back", 1.0f);
}

void HintPanelCtrl::Back() {
    gameObject()->SetActive(false);
}
