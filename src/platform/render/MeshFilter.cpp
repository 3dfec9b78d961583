/*
 * Registers the mesh holder so that it can be created by name.
 */
#include "platform/render/MeshFilter.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(eng::MeshFilter)
