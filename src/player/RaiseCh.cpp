/*
 * Registers the chicken pen, whose behaviour comes from PenSpawner and its constructor arguments.
 */
#include "player/RaiseCh.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(RaiseCh)
