// Tools: panel order and placement on the canvas.

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "shell/ToolsUi.h"

namespace Tools {

void ChangeLayer(eng::Object* panel) {
    if (panel) panel->SetAsLastSibling();
}

void Stretch(eng::Object& panel) {
    if (auto* rect = panel.GetComponent<eng::RectTransform>())
        rect->Stretch();
    else
        panel.SetLocalPosition({0, 0, 0});
}

glm::vec3 WorldToScreen(const glm::vec3& world) {
    // With no main camera there is nothing to project through; the centre of the screen stands in.
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return {eng::Screen::width() / 2, eng::Screen::height() / 2, 0};
    glm::vec3 point = camera->WorldToScreenPoint(world);
    return {point.x, point.y, 0};
}

}  // namespace Tools
