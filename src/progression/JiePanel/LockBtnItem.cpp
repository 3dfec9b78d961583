/*
 * Turns a click on its own button into opening the talent detail for the list position in `str`.
 */
#include "progression/JiePanel/LockBtnItem.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "progression/JiePanel/JiePanelCtrl.h"
#include "shell/BindButton.h"

ENG_REGISTER(LockBtnItem)

void LockBtnItem::Start() {
    Btn = BindOwnButton(*this, &LockBtnItem::OnChick);
}

void LockBtnItem::OnChick() {
    JiePanelCtrl::OpenOn(str);
}
