#include "items/MakePanel/MakeItem.h"

#include "items/FarmPanel/FarmPanelCtrl.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"

ENG_REGISTER(MakeItem)

void MakeItem::Start() {
    End = GetComponent<eng::Button>();
    if (!End) return;
    eng::Ref<MakeItem> self = this;
    End->AddListener([self] {
        if (self) self->OnChick();
    });
}

void MakeItem::OnChick() {
    FarmPanelCtrl::OpenOn(id);
}
