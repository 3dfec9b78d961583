/*
 * Registers BuildAi with the engine; the script has no other code.
 */
#include "home/BuildAi.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(BuildAi)
