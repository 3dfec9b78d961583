#include "player/ObjectControlManager.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(ObjectControlManager)
