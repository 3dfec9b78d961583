/*
 * Finds the enter screen's button and text line, writes the prompt and passes a tap to the
 * controller by way of the manager. FindUI has to run first, since the text and the listener use
 * the refs it sets; a widget that is not found is skipped.
 */
#include "shell/UpdatePanel/UpdatePanelView.h"

#include "platform/core/Guard.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ToolsUi.h"
#include "shell/UpdatePanel/UpdatePanelCtrl.h"
#include "shell/UpdatePanel/UpdatePanelManager.h"

ENG_REGISTER(UpdatePanelView)

namespace {
constexpr int kEnterText = 329;  // by list position
}

void UpdatePanelView::Init() {
    UpdatePanelmanager = GetComponent<UpdatePanelManager>();
    FindUI();
    if (QDText) QDText->text = Tools::StrAt(kEnterText);
    EventBind();
}

void UpdatePanelView::FindUI() {
    if (eng::Object* o = gameObject()->Find("Bg/EnterBtn"))
        EnterBtn = o->GetComponent<eng::Button>();
    if (eng::Object* o = gameObject()->Find("Bg/Image/Image/QdText"))
        QDText = o->GetComponent<eng::Text>();
}

void UpdatePanelView::EventBind() {
    if (!EnterBtn) return;
    // The listener holds its own Ref and looks up the controller at each tap, so an empty ref
    // makes the tap do nothing.
    eng::Ref<UpdatePanelManager> manager = UpdatePanelmanager;
    EnterBtn->AddListener([manager] {
        if (manager && manager->UpdatePanelctrl) manager->UpdatePanelctrl->EnterBtn();
    });
}
