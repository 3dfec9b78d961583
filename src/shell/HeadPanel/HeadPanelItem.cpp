/*
 * Registers the row type, which adds no code here.
 */
#include "shell/HeadPanel/HeadPanelItem.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(HeadPanelItem)
