/*
 * A tap on a production row hands the row's id to the farm panel, which opens on it.
 */
#include "items/MakePanel/MakeItem.h"

#include "items/FarmPanel/FarmPanelCtrl.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"

ENG_REGISTER(MakeItem)

void MakeItem::Start() {
    End = BindOwnButton(*this, &MakeItem::OnChick);
}

void MakeItem::OnChick() {
    FarmPanelCtrl::OpenOn(id);
}
