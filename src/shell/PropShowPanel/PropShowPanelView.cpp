/*
 * Finds the popup's three texts and its icon by path for the controller to fill, which tests each
 * before writing. There is no binding step, as no button is looked up.
 */
#include "shell/PropShowPanel/PropShowPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/PropShowPanel/PropShowPanelManager.h"

ENG_REGISTER(PropShowPanelView)

void PropShowPanelView::Init() {
    PropShowPanelmanager = GetComponent<PropShowPanelManager>();
    FindUI();
}

void PropShowPanelView::FindUI() {
    const eng::Object& panel = *gameObject();
    Des = panel.FindComponent<eng::Text>("Bg/Des");
    Name = panel.FindComponent<eng::Text>("Bg/Name");
    Type = panel.FindComponent<eng::Text>("Bg/Type");
    Icon = panel.FindComponent<eng::Image>("Bg/Icon");
}
