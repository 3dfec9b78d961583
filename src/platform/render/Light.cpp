/*
 * Registers the light type so that it can be created by name.
 */
#include "platform/render/Light.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(eng::Light)
