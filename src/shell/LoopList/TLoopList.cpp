/*
 * Swaps in a TScollViewport as the sizer; the inherited set-up runs unchanged.
 */
#include "shell/LoopList/TLoopList.h"

#include "platform/scene/Registry.h"
#include "shell/LoopList/TScollViewport.h"

ENG_REGISTER(TLoopList)

ScollRectUI* TLoopList::FindSizer(eng::Object& contentObject) const {
    return contentObject.GetComponent<TScollViewport>();
}
