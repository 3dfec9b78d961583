/*
 * Copies the main camera's rotation to the label each frame and counts isTime down until the label
 * is destroyed. Fade derives the colours from the time left.
 */
#include "shell/UPCanvasRota.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ENG_REGISTER(UPCanvasRota)

namespace {

// A missing path is skipped, so a label may have just one of the two backs.
void Tint(eng::Object& root, const char* path, const glm::vec4& color) {
    eng::Object* o = root.Find(path);
    if (!o) return;
    if (auto* image = o->GetComponent<eng::Image>()) image->color = color;
    if (auto* text = o->GetComponent<eng::Text>()) text->color = color;
}

}  // namespace

void UPCanvasRota::LateUpdate() {
    if (const eng::Camera* camera = eng::Camera::main())
        gameObject()->SetRotation(camera->gameObject()->rotation());
    // Tested before the countdown, so the label goes on the frame after its time runs out.
    if (isTime <= 0) {
        eng::Destroy(gameObject());
        return;
    }
    isTime -= eng::Time::deltaTime();
    Fade();
}

void UPCanvasRota::Fade() {
    eng::Object& label = *gameObject();
    if (isTime < 1) {
        // The backs are half as opaque as the texts: at 0.5 s left, alpha 0.25 against 0.5.
        Tint(label, "NBack", {0, 0, 0, isTime * 0.5f});
        Tint(label, "DBack", {0, 0, 0, isTime * 0.5f});
        Tint(label, "NBack/NameShow", {1, 1, 1, isTime});
        Tint(label, "DBack/Dialogue", {1, 1, 1, isTime});
    } else if (isTime < 1.85f) {
        // Starting from 2 s, the texts keep their own colours for about 0.15 s, then turn white.
        Tint(label, "NBack/NameShow", {1, 1, 1, 1});
        Tint(label, "DBack/Dialogue", {1, 1, 1, 1});
    }
}
