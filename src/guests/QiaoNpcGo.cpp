/*
 * Registers the QiaoNpcGo script type; its empty methods need no definitions here.
 */
#include "guests/QiaoNpcGo.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(QiaoNpcGo)
