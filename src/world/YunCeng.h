#pragma once
// The cloud layer: a stream of clouds that drift east over the street, each starting the next
// when it passes the middle point. A clip event of the layer's animator starts the first (Init).

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class YunCeng : public eng::Script {
    ENG_SCRIPT(YunCeng, eng::Script)
public:
    static constexpr const char* kCloud = "Obj/StaticObj/Yc";

    void Start() override;

    void Init();  // the first cloud, at the layer's own place
    void Next();  // the next cloud, 100 units behind (west of) the layer
    void Over();  // every cloud of the layer goes

    ENG_METHODS(Init, Next, Over)

private:
    void Launch(const glm::vec3& local);
};
