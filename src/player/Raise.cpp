/*
 * Registers Raise with the script registry; the class itself only holds data.
 */
#include "player/Raise.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(Raise)
