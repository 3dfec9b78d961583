/*
 * Moves an order card frame by frame through a small state machine: a slide to the slot's origin,
 * rest, and a shrink that ends in the card's destruction. The end of the shrink also lowers the
 * controller's bubble count, which lets MakeDd offer another.
 */
#include "home/MainPanel/MoveItem.h"

#include <glm/geometric.hpp>

#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "shell/UiManager.h"

ENG_REGISTER(MoveItem)

void MoveItem::Initb() {
    Isok = Sliding;
    P = glm::vec3(0.0f);
}

void MoveItem::Init() {
    Isok = Shrinking;
    m = 1;
}

void MoveItem::Update() {
    const float dt = eng::Time::deltaTime();
    if (Isok == Sliding)
        Slide(dt);
    else if (Isok == Shrinking)
        Shrink(dt);
}

void MoveItem::Slide(float dt) {
    eng::Object& card = *gameObject();
    const glm::vec3 at = card.localPosition();
    const glm::vec3 way = P - at;
    const float distance = glm::length(way);
    const float step = kSlideSpeed * dt;
    // Clamped so a long frame cannot overshoot: at 0.02 s the step is 16 units. The test also
    // covers a distance of zero, which would otherwise divide by zero.
    card.SetLocalPosition(step >= distance ? P : at + way / distance * step);
    if (glm::length(P - card.localPosition()) >= kArrival) return;
    Isok = Idle;
    card.SetLocalPosition(P);
    if (auto* button = card.GetComponent<eng::Button>()) button->interactable = true;
    SetEnabled(false);
}

void MoveItem::Shrink(float dt) {
    m -= kShrinkRate * dt;
    // From 1 at 2 per second, the shrink lasts about half a second.
    if (m >= 0) {
        gameObject()->SetLocalScale(glm::vec3(m));
        return;
    }
    Isok = Idle;
    m = 0;
    gameObject()->SetLocalScale(glm::vec3(0));
    UiManager* hub = UiManager::_Instance.get();
    if (hub && hub->MainPanelManager && hub->MainPanelManager->MainPanelctrl)
        hub->MainPanelManager->MainPanelctrl->OverDd();
    eng::Destroy(gameObject());
}
