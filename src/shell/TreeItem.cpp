#include "shell/TreeItem.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"

ENG_REGISTER(TreeItem)

void TreeItem::Start() {
    End = GetComponent<eng::Button>();
    if (!End) return;
    eng::Ref<TreeItem> self = this;
    End->AddListener([self] {
        if (self) self->OnChick();
    });
}
