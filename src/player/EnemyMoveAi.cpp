#include "player/EnemyMoveAi.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(EnemyMoveAi)
