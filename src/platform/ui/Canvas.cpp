/*
 * Works out where a canvas lies, from the screen size or, in world space, from the main camera.
 * For a screen canvas ScreenRect also moves and scales the object, so it has to run after a change
 * of screen size before widget positions are read.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace eng {

float Canvas::ScaleFactor() {
    return Screen::height() / kReferenceHeight;
}

Rect Canvas::ScreenRect() {
    if (worldSpace) {
        const Camera* camera = Camera::main();
        // Without a camera the point lies far off the screen, which puts the widgets out of sight.
        const glm::vec3 at = camera ? camera->WorldToScreenPoint(object()->position())
                                    : glm::vec3(-1e6f, -1e6f, -1.0f);
        return Rect{at.x, at.y, 0, 0};
    }
    float s = ScaleFactor();
    // Only a root object is centred; one with a parent keeps its local position but still takes
    // the scale.
    if (!object()->parent())
        object()->SetLocalPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f});
    object()->SetLocalScale({s, s, 1.0f});
    return Rect{0, 0, Screen::width(), Screen::height()};
}

bool Canvas::InView() const {
    if (!worldSpace) return true;
    const Camera* camera = Camera::main();
    return camera && camera->WorldToScreenPoint(object()->position()).z > camera->nearClipPlane;
}

Canvas* Canvas::Of(const Object* object) {
    for (const Object* o = object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

void Canvas::OnActivated() {
    Script::OnActivated();
    // A live canvas needs someone to route the pointer to it.
    if (auto* engine = Engine::CurrentOrNull()) EventSystem::Of(*engine);
}

}  // namespace eng

ENG_REGISTER(eng::Canvas)
