/*
 * Carries an object in a straight line to the point given to Init while its scale drops toward 1,
 * then tells the main panel and switches itself off; until Init sets flying, Update does nothing.
 */
#include "home/MainPanel/XingMove.h"

#include <glm/geometric.hpp>

#include "home/MainPanel/MainPanelCtrl.h"
#include "home/MainPanel/MainPanelManager.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "shell/UiManager.h"

ENG_REGISTER(XingMove)

void XingMove::Init(const glm::vec3& v) {
    gameObject()->SetLocalScale(glm::vec3(kStartScale));
    gameObject()->SetLocalPosition({0, 0, 0});
    target = v;
    m = kStartScale;
    flying = true;
}

void XingMove::Update() {
    if (!flying) return;
    const float dt = eng::Time::deltaTime();
    const glm::vec3 at = gameObject()->position();
    const glm::vec3 toTarget = target - at;
    const float distance = glm::length(toTarget);
    const float step = kSpeed * dt;
    // A step that reaches the target snaps to it, which prevents overshoot and also keeps a zero
    // distance out of the division.
    gameObject()->SetPosition(step >= distance ? target : at + toTarget / distance * step);
    // Falls by 2 per second whatever the flight length, so 4 to 1 takes about 1.5 seconds.
    if (m > 1) {
        m -= 2 * dt;
        gameObject()->SetLocalScale(glm::vec3(m));
    } else {
        gameObject()->SetLocalScale(glm::vec3(1));
    }
    if (glm::length(target - gameObject()->position()) < kLanding) Land();
}

void XingMove::Land() {
    gameObject()->SetPosition(target);
    flying = false;
    UiManager* hub = UiManager::_Instance.get();
    if (hub && hub->MainPanelManager && hub->MainPanelManager->MainPanelctrl)
        hub->MainPanelManager->MainPanelctrl->XingShow();
    SetEnabled(false);
    gameObject()->SetActive(false);
}
