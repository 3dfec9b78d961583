/*
 * Turns a tap on a map entry into the panel's selection and has the panel redraw it. The entry's
 * object name is the key, so it must equal the map's scene name.
 */
#include "world/WMapPanel/WMapBtn.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"
#include "world/WMapPanel/WMapPanelCtrl.h"

ENG_REGISTER(WMapBtn)

void WMapBtn::Start() {
    go = BindOwnButton(*this, &WMapBtn::send);
}

void WMapBtn::send() {
    auto* panel = gameObject()->GetComponentInParent<WMapPanelCtrl>();
    if (!panel) return;
    const std::string& name = gameObject()->name();
    if (panel->MapName == name)
        panel->MapName.clear();
    else
        panel->MapName = name;
    panel->Show();
}
