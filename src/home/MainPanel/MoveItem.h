#pragma once
// An order bubble's motion: it slides down into its slot, and once paid shrinks away and frees
// the slot.

#include <glm/glm.hpp>

#include "platform/scene/Script.h"

class MoveItem : public eng::Script {
    ENG_SCRIPT(MoveItem, eng::Script)
public:
    static constexpr float kSlideSpeed = 800;  // canvas units per second
    static constexpr float kShrinkRate = 2;    // scale lost per second
    static constexpr float kArrival = 0.1f;
    enum State { Idle = 0, Shrinking = 1, Sliding = 2 };

    int Isok = Idle;
    float m = 0;  // the scale while shrinking
    glm::vec3 P{0.0f};

    // Starts the slide in.
    void Initb();
    // Starts the shrink out.
    void Init();
    void Update() override;

private:
    void Slide(float dt);
    void Shrink(float dt);
};
