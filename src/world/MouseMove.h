/*
 * FixedUpdate keeps clickRay ready for the press test, while Update does the moving between
 * pointer down and pointer up.
 */
#pragma once
// Drags its object over the ground of layer 10 with the mouse.

#include <glm/glm.hpp>

#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/scene/Script.h"

class MouseMove : public eng::Script {
    ENG_SCRIPT(MouseMove, eng::Script)
public:
    eng::Ray clickRay;
    glm::vec3 clickPoint{0.0f};
    glm::vec3 posPoint{0.0f};
    // Limits the drag ray, not the press test, to layer 10.
    uint32_t mask = eng::LayerMask::Of(10);

    void FixedUpdate() override;
    void Update() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

private:
    bool dragging_ = false;
};
