#pragma once
// A dung trap: the first creature (tag "Enemy") to walk into its box is caught and held as its
// child "Niu", and three dung objects are scattered round it, one more every 30 s while it holds
// the creature and at most three lie there. Once the creature and every dung are gone the trap
// removes itself at its next tick.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class NiuFen : public eng::Script {
    ENG_SCRIPT(NiuFen, eng::Script)
public:
    static constexpr int kDung = 3060;  // world-object row of a dung
    static constexpr float kRefill = 30;
    static constexpr int kMostChildren = 3;
    static constexpr float kScatter = 5;       // dung lies up to this far along each axis
    static constexpr float kClearSquared = 2;  // not this close to the trap's middle...
    static constexpr float kPushedOut = 3;     // ...but pushed out by this along both axes

    void OnTriggerEnter(eng::Collider* other) override;
    void OpenWork();
    void WorkNF();

    // Where a dung drawn at (x, z) lies, relative to the trap.
    static glm::vec3 DungPlace(float x, float z);

    ENG_METHODS(OpenWork, WorkNF)

private:
    void SpawnDung();
};
