/*
 * Builds the label in steps that each tolerate a missing part: only a failed copy of the template
 * ends the work, while an absent camera, name part or dialogue part just skips its step.
 */
#include "shell/ObjectLabel.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "shell/UPCanvasRota.h"

namespace {

constexpr float kAboveObject = 1.5f;

glm::vec3 Divided(const glm::vec3& a, const glm::vec3& b) {
    // A zero component is replaced by 1, so that axis keeps its value instead of becoming
    // infinite.
    auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
    return {a.x / safe(b.x), a.y / safe(b.y), a.z / safe(b.z)};
}

}  // namespace

eng::Object* ObjectLabel::Make(eng::Object& object, const std::string& text, Scale scale) {
    eng::Object* label = eng::Instantiate("UPCanvas", &object);
    if (!label) return nullptr;
    label->SetName("ND");
    label->SetPosition(object.position() + glm::vec3(0, kAboveObject, 0));
    if (const eng::Camera* camera = eng::Camera::main())
        label->SetRotation(camera->gameObject()->rotation());
    // Cancels the scale inherited from the parent: a template scale of 0.5 under an object scaled
    // 2 becomes 0.25, which shows as 0.5 again.
    if (scale == Scale::SameOnEveryObject)
        label->SetLocalScale(Divided(label->localScale(), object.lossyScale()));
    if (eng::Object* name = label->Find("NBack")) name->SetActive(true);
    if (eng::Object* t = label->Find("NBack/NameShow"))
        if (auto* widget = t->GetComponent<eng::Text>()) widget->text = text;
    if (eng::Object* dialogue = label->Find("DBack")) dialogue->SetActive(false);
    label->AddComponent<UPCanvasRota>();
    return label;
}
