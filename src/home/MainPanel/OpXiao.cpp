/*
 * Flies the button from the profile button to its own place while scaling it up. Init records the
 * destination before moving the object, and Update then runs until landing, where it disables the
 * script.
 */
#include "home/MainPanel/OpXiao.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "home/MainPanel/MainPanelManager.h"
#include "home/MainPanel/MainPanelView.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

ENG_REGISTER(OpXiao)

namespace {
constexpr int kUnlockReady = 341;  // Language text, by list position

eng::Object* ProfileButton() {
    UiManager* hub = UiManager::_Instance.get();
    MainPanelManager* manager = hub ? hub->MainPanelManager.get() : nullptr;
    MainPanelView* view = manager ? manager->MainPanelview.get() : nullptr;
    return view && view->PlaBtn ? view->PlaBtn->gameObject() : nullptr;
}
}  // namespace

void OpXiao::Init() {
    // Called for its layout effect, its result unused; the position read next becomes the flight's
    // destination.
    eng::RectTransform::ScreenRectOf(gameObject());  // its own place, laid out
    home = gameObject()->position();
    gameObject()->SetLocalScale(glm::vec3(0));
    // Without a profile button the object stays at home, so the first Update lands at once and
    // shows it full size.
    if (eng::Object* profile = ProfileButton()) {
        eng::RectTransform::ScreenRectOf(profile);
        gameObject()->SetPosition(profile->position());
    }
    Tools::HinPanel(Tools::StrAt(kUnlockReady));
    m = 0;
    flying = true;
}

void OpXiao::Update() {
    if (!flying) return;
    const float dt = eng::Time::deltaTime();
    const glm::vec3 at = gameObject()->position();
    const glm::vec3 toHome = home - at;
    const float distance = glm::length(toHome);
    const float step = kSpeed * dt;
    gameObject()->SetPosition(step >= distance ? home : at + toHome / distance * step);
    // Scale grows by 1 per second whatever the distance: a 250-unit flight takes 0.5 s and reaches
    // about half size, so landing sets the full scale.
    m = std::min(m + dt, 1.0f);
    gameObject()->SetLocalScale(glm::vec3(m));
    if (glm::length(home - gameObject()->position()) >= kLanding) return;
    flying = false;
    gameObject()->SetPosition(home);
    SetEnabled(false);
    gameObject()->SetLocalScale(glm::vec3(1));
}
