/*
 * Registers the component, whose one method is empty and inline.
 */
#include "home/GenerateTools.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(GenerateTools)
