/*
 * Registers the cow pen, which differs from PenSpawner only in its constructor arguments.
 */
#include "player/RaiseNu.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(RaiseNu)
