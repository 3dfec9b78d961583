/*
 * Turns a finger's press, drag and release into a stick value sent on each fixed step. The pointer
 * handlers only move the widgets and set the held flag; FixedUpdate reads the handle's place back
 * and sends it on. The figure found through UiManager is told of press and release only if its
 * `end` is this stick.
 */
#include "world/Joystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/ui/PointerEvent.h"
#include "player/PlayerMoveAi.h"
#include "shell/UiManager.h"

ENG_REGISTER(Joystick)

void Joystick::Awake() {
    backGround = gameObject()->Find("BackGround");
    handle = gameObject()->Find("BackGround/Handle");
}

// Widgets on a screen canvas stand at their screen point, so the press point is where the
// background goes; its depth is kept.
void Joystick::OnPointerDown(const eng::PointerEvent& event) {
    if (eng::Object* bg = backGround.get())
        bg->SetPosition({event.position.x, event.position.y, bg->position().z});
    // The flag changes before the figure is called, here and on release, so the figure sees the
    // new state.
    isDraging_ = true;
    if (PlayerMoveAi* figure = Linked()) figure->Yd();
}

void Joystick::OnDrag(const eng::PointerEvent& event) {
    eng::Object* bg = backGround.get();
    eng::Object* knob = handle.get();
    if (!bg || !knob) return;
    const glm::vec2 d = event.position - glm::vec2(bg->position());
    const float length = glm::length(d);
    // Keeps the direction and cuts the length: with maxRadius 100, a drag of (150, 200) is 250
    // long and puts the handle at (60, 80), later sent as (0.6, 0.8). A zero drag is kept away
    // from the division.
    const glm::vec2 offset = length > 0 ? d / length * std::min(length, maxRadius) : glm::vec2(0);
    knob->SetLocalPosition({offset.x, offset.y, 0});
}

void Joystick::FixedUpdate() {
    if (!isDraging_ || maxRadius <= 0) return;
    const eng::Object* knob = handle.get();
    if (!knob) return;
    glm::vec2 value = glm::vec2(knob->localPosition()) / maxRadius;
    if (glm::length(value) > 1) value = glm::normalize(value);
    joysticValue = value;
    // Sent only while the stick is held, so release sends no zero; StopFigure clears the
    // animator's speed instead.
    OnValueChanged.Invoke(joysticValue);
}

// The figure's walk stops with the stick; after the opening cutscene there is no figure, and the
// stick still resets.
void Joystick::OnPointerUp(const eng::PointerEvent&) {
    if (eng::Object* bg = backGround.get()) bg->SetLocalPosition({0, 0, 0});
    if (eng::Object* knob = handle.get()) knob->SetLocalPosition({0, 0, 0});
    StopFigure();
    isDraging_ = false;
    if (PlayerMoveAi* figure = Linked()) figure->Dj();
}

PlayerMoveAi* Joystick::Linked() const {
    UiManager* hub = UiManager::_Instance.get();
    auto* figure = hub && hub->player ? hub->player->GetComponent<PlayerMoveAi>() : nullptr;
    return figure && figure->end.get() == this ? figure : nullptr;
}

void Joystick::StopFigure() {
    UiManager* hub = UiManager::_Instance.get();
    eng::Object* figure = hub ? hub->player.get() : nullptr;
    if (!figure) return;
    // The animator to stop sits on a different child on foot and in the car; with another mount
    // value nothing is touched.
    const char* part = hub->isplayerMount == 0 ? "Body" : hub->isplayerMount == 1 ? "Car" : nullptr;
    eng::Object* child = part ? figure->Find(part) : nullptr;
    if (auto* animator = child ? child->GetComponent<eng::Animator>() : nullptr)
        animator->SetFloat("Speed", 0);
}

void Joystick::UpdateDirectionArrow(glm::vec2) {}

void Joystick::Fw() {}
