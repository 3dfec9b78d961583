/*
 * Registers the sizer type, whose behaviour is all inherited from ScollRectUI.
 */
#include "shell/LoopList/TScollViewport.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(TScollViewport)
