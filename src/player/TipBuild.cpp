#include "player/TipBuild.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(TipBuild)
