/*
 * Init gets the data first, because showData counts the items.
 */
#include "shell/LoopList/TTestList.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(TTestList)

void TTestList::Init() {
    getData();
    showData();
}
