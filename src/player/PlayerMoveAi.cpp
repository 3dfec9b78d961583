#include "player/PlayerMoveAi.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(PlayerMoveAi)
