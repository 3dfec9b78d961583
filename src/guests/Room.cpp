/*
 * Registers Room, which holds seat counts and has no behaviour itself.
 */
#include "guests/Room.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(Room)
