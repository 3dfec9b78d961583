/*
 * Init runs after Awake, which finds the content showData fills.
 */
#include "shell/LoopList/TestList.h"

#include "platform/scene/Registry.h"

ENG_REGISTER(TestList)

void TestList::Init() {
    getData();
    showData();
}
