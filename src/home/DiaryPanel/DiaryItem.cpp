/*
 * Registers the row's script with the engine; it has no other code.
 */
#include "home/DiaryPanel/DiaryItem.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(DiaryItem)
