/*
 * Registers the driver script, whose handlers all have empty bodies.
 */
#include "guests/CarNpc.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(CarNpc)
