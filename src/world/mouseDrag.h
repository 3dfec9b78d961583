#pragma once
// Drags its object over the ground (layer 8) with the mouse, inside a small square, and puts it
// back where it was free when it runs into a "Device".

#include <glm/glm.hpp>

#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/scene/Script.h"

class mouseDrag : public eng::Script {
    ENG_SCRIPT(mouseDrag, eng::Script)
public:
    eng::Ray clickRay;
    glm::vec3 clickPoint{0.0f};
    glm::vec3 posPoint{0.0f};
    bool isCollided = false;
    bool canMove = true;
    uint32_t mask = eng::LayerMask::Of(8);
    float speed = 10;
    glm::vec3 old{0.0f};  // the last free position

    void FixedUpdate() override;
    void Update() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
    ENG_FIELDS(isCollided, canMove, speed)

private:
    void DragTo(const glm::vec3& point);
    bool dragging_ = false;
};
