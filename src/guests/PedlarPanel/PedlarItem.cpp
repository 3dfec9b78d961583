/*
 * Binds the row's own button on Start; a tap shows the row's mark and hands str to the controller
 * reached through the hub, whose Xuanze unmarks the others. While str is negative, taps are
 * ignored.
 */
#include "guests/PedlarPanel/PedlarItem.h"

#include "guests/PedlarPanel/PedlarPanelCtrl.h"
#include "guests/PedlarPanel/PedlarPanelManager.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"
#include "shell/UiManager.h"

ENG_REGISTER(PedlarItem)

void PedlarItem::Start() {
    end = BindOwnButton(*this, &PedlarItem::OnChick);
}

void PedlarItem::OnChick() {
    if (str < 0) return;
    if (eng::Object* mark = gameObject()->Find("Image")) mark->SetActive(true);
    UiManager* hub = UiManager::_Instance.get();
    if (hub && hub->PedlarPanelManager && hub->PedlarPanelManager->PedlarPanelctrl)
        hub->PedlarPanelManager->PedlarPanelctrl->Xuanze(str);
}
