/*
 * Registers the mesh renderer so that it can be created by name.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(eng::MeshRenderer)
