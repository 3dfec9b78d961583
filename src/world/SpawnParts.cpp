#include "world/SpawnParts.h"

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Template.h"
#include "shell/tables/model.h"

namespace Tools {

eng::Object* MakeCopy(const std::string& path) {
    eng::Engine& engine = eng::Engine::Current();
    std::shared_ptr<const eng::Template> source = engine.resources().LoadTemplate(path);
    if (!source || source->roots().empty()) return nullptr;
    return source->Instantiate(engine.scene(), engine.resources());
}

void ScaleBy(eng::Object& object, float factor) {
    object.SetLocalScale(object.localScale() * factor);
}

// A missing resource leaves the animator without states. The tables read a null Motion as "",
// so an empty one is the absent one: the template's controller stays.
void ApplyMotion(eng::Object& object, const ::model& row) {
    if (row.Motion.empty()) return;
    auto* animator = object.GetComponent<eng::Animator>();
    if (!animator) animator = object.AddComponent<eng::Animator>();
    animator->SetController("Animator/" + row.Motion);
}

void FreezeBody(eng::Object& body, bool kinematic) {
    auto* rb = body.GetComponent<eng::Rigidbody>();
    if (!rb) return;
    if (kinematic) rb->isKinematic = true;
    rb->freezePosition = true;
    rb->freezeRotation = true;
}

eng::Object* MakeAttachment(const std::string& folder, const ::model& row) {
    eng::Object* part = MakeCopy(folder + row.Model);
    if (!part) return nullptr;
    ScaleBy(*part, row.Scale);
    ApplyMotion(*part, row);
    return part;
}

bool HangOnBone(eng::Object& body, eng::Object& part, const std::string& bonePath,
                const glm::vec3& angles) {
    eng::Object* bone = bonePath.empty() ? nullptr : body.Find(bonePath);
    if (!bone) {
        // A weapon with nowhere to hang would stand loose at the scene root.
        eng::CurrentScene().Destroy(&part);
        return false;
    }
    part.SetParent(bone, true);
    part.SetPosition(bone->position());
    part.SetEulerAngles(angles);
    return true;
}

}  // namespace Tools
