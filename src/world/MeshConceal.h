#pragma once
// Hides its object's look while `go` is within 2 units, and shows it again beyond that.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MeshConceal : public eng::Script {
    ENG_SCRIPT(MeshConceal, eng::Script)
public:
    static constexpr float kNear = 2.0f;
    eng::Ref<eng::Object> go;

    void Init();
    void MeshTrue();
    ENG_METHODS(Init, MeshTrue)

private:
    float Distance() const;
    void ShowLook(bool on);
};
