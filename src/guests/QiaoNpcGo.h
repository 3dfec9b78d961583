#pragma once
// A bridge marker that sends nobody: its creation step and its operation do nothing.

#include "platform/scene/Script.h"

class QiaoNpcGo : public eng::Script {
    ENG_SCRIPT(QiaoNpcGo, eng::Script)
public:
    void Start() override {}
    void QiaoNpc() {}

    ENG_METHODS(QiaoNpc)
};
