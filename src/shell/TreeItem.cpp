/*
 * Binds the row's own button to the empty OnChick at Start.
 */
#include "shell/TreeItem.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/BindButton.h"

ENG_REGISTER(TreeItem)

void TreeItem::Start() {
    End = BindOwnButton(*this, &TreeItem::OnChick);
}
