#include "progression/TalentPanel/TalentItem.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "progression/JiePanel/JiePanelCtrl.h"

ENG_REGISTER(TalentItem)

void TalentItem::Start() {
    End = GetComponent<eng::Button>();
    if (!End) return;
    eng::Ref<TalentItem> self = this;
    End->AddListener([self] {
        if (self) self->OnChick();
    });
}

void TalentItem::OnChick() {
    JiePanelCtrl::OpenOn(ID);
}
