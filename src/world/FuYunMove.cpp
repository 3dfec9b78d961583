/*
 * Registers the script; its movement comes from the base class.
 */
#include "world/FuYunMove.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(FuYunMove)
