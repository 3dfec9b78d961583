#include "progression/JiePanel/LockBtnItem.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "progression/JiePanel/JiePanelCtrl.h"

ENG_REGISTER(LockBtnItem)

void LockBtnItem::Start() {
    Btn = GetComponent<eng::Button>();
    if (!Btn) return;
    eng::Ref<LockBtnItem> self = this;
    Btn->AddListener([self] {
        if (self) self->OnChick();
    });
}

void LockBtnItem::OnChick() {
    JiePanelCtrl::OpenOn(str);
}
