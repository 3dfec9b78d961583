/*
 * Fills an empty pen once from a template; isCh is set before the first test, so a failed load is
 * not tried again.
 */
#include "player/PenSpawner.h"

#include "platform/core/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

void PenSpawner::Update() {
    if (isCh) return;
    isCh = true;
    eng::Object* dw = gameObject()->Find("DW");
    if (!dw || !dw->children().empty()) return;
    eng::Engine& engine = eng::Engine::Current();
    auto animal = engine.resources().LoadTemplate(path + model);
    eng::Object* made =
        animal ? animal->Instantiate(engine.scene(), engine.resources(), dw) : nullptr;
    if (!made) return;
    made->SetName(spawned_);
    made->SetLocalPosition(glm::vec3(0));
    // The quaternion's w comes first, so this is no turn relative to DW.
    if (zeroRotation_) made->SetLocalRotation(glm::quat(1, 0, 0, 0));
}
