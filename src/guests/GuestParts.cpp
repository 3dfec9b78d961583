/*
 * Reaches the player's slot through the UI hub, draws random numbers, floats text over a payer and
 * dresses template copies. Record() builds on Slot(), SayOneOf() on the reseeded draw and
 * FloatCoins() on FloatText(). The helpers keep no state of their own: hub, scene and generator
 * are shared with other code. Where a hub, body or animator is missing, the helper that needs it
 * returns without effect or with nullptr.
 */
#include "guests/GuestParts.h"

#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/tables/model.h"

namespace GuestParts {

::Data* Slot() {
    UiManager* hub = UiManager::_Instance.get();
    return hub ? hub->playerdata : nullptr;
}

::Archive* Record() {
    ::Data* slot = Slot();
    if (!slot || slot->AcctonArchive.empty()) return nullptr;
    return &slot->AcctonArchive.front();
}

void Reseed() {
    const int64_t ticks = eng::Engine::Current().clock().NowLocal().ticks;
    // Only the low 32 bits of the tick count become the seed, and two reseeds in the same tick
    // repeat the same draws.
    eng::Random::Shared().Seed(static_cast<uint32_t>(static_cast<uint64_t>(ticks)));
}

int ReseededRange(int min, int max) {
    Reseed();
    return eng::Random::Shared().Range(min, max);
}

void SayOneOf(eng::Object* speaker, int first) {
    // The upper bound is exclusive: first = 20 gives 20, 21 or 22.
    Tools::HinSpeakPanel(speaker, first + ReseededRange(0, 3));
}

void FloatText(const eng::Object& payer, const std::string& shown) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->Canvas) return;
    // The place is tested before the panel is made, so a rejected payer leaves nothing on the
    // canvas.
    const glm::vec3 screen = Tools::WorldToScreen(payer.position());
    if (!(screen.x > 0 && screen.y > 0)) return;
    eng::Object* panel = eng::Instantiate("GoldExpPanel", hub->Canvas.get());
    if (!panel) return;
    if (eng::Object* label = panel->Find("Bg/Text"))
        if (auto* text = label->GetComponent<eng::Text>()) text->text = shown;
    panel->SetPosition({screen.x, screen.y + 80, 0});
}

void FloatCoins(const eng::Object& payer, long long amount) {
    FloatText(payer, std::to_string(amount));
}

void SetSpeed(eng::Object& object, float value) {
    if (auto* animator = object.GetComponent<eng::Animator>()) animator->SetFloat("Speed", value);
}

void SetPose(eng::Object& object, int value) {
    if (auto* animator = object.GetComponent<eng::Animator>()) animator->SetInteger("Jiao", value);
}

eng::Object* MakeCopy(const std::string& path) {
    eng::Engine& engine = eng::Engine::Current();
    std::shared_ptr<const eng::Template> source = engine.resources().LoadTemplate(path);
    // A template without roots is treated like a missing one.
    if (!source || source->roots().empty()) return nullptr;
    return source->Instantiate(engine.scene(), engine.resources());
}

void ApplyLook(eng::Object& object, const ::model& row) {
    // The factor multiplies the copy's present scale, so a second call on the same object
    // compounds: 1.5 twice gives 2.25.
    object.SetLocalScale(object.localScale() * row.Scale);
    if (row.Motion.empty()) return;  // the template's own controller stays
    auto* animator = object.GetComponent<eng::Animator>();
    if (!animator) animator = object.AddComponent<eng::Animator>();
    animator->SetController("Animator/" + row.Motion);
}

void Freeze(eng::Object& object) {
    auto* body = object.GetComponent<eng::Rigidbody>();
    if (!body) return;
    body->isKinematic = true;
    body->freezePosition = true;
    body->freezeRotation = true;
}

}  // namespace GuestParts
