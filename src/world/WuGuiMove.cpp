/*
 * Registers the turtle's script; its movement comes from ShuttleMover, configured in the header.
 */
#include "world/WuGuiMove.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(WuGuiMove)
