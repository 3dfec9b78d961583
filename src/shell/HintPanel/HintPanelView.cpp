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
    if (eng::Object* o = gameObject()->Find("Bg/HintText")) HintText = o->GetComponent<eng::Text>();
}

void HintPanelView::EventBind() {}
