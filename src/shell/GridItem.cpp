/*
 * Registers the cell type, whose data sits in its header.
 */
#include "shell/GridItem.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(GridItem)
