#include "player/PlayerAction.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(PlayerAction)
