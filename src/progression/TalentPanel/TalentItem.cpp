/*
 * Binds the row's button at the first frame and opens the detail of its ID on a tap.
 */
#include "progression/TalentPanel/TalentItem.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "progression/JiePanel/JiePanelCtrl.h"
#include "shell/BindButton.h"

ENG_REGISTER(TalentItem)

void TalentItem::Start() {
    End = BindOwnButton(*this, &TalentItem::OnChick);
}

void TalentItem::OnChick() {
    JiePanelCtrl::OpenOn(ID);
}
