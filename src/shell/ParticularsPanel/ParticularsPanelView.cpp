/*
 * Looks up the page's texts and back button by path, then binds the button. Init stores the
 * manager first, since Bind copies that reference into the listener. A press goes from the button
 * through the manager to the controller, which hides the page. The text references are filled, but
 * nothing here writes to them.
 */
#include "shell/ParticularsPanel/ParticularsPanelView.h"

#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ParticularsPanel/ParticularsPanelCtrl.h"
#include "shell/ParticularsPanel/ParticularsPanelManager.h"

ENG_REGISTER(ParticularsPanelView)

void ParticularsPanelView::Init() {
    ParticularsPanelmanager = GetComponent<ParticularsPanelManager>();
    FindUI();
    EventBind();
}

void ParticularsPanelView::FindUI() {
    eng::Object& panel = *gameObject();
    ClassText = panel.FindComponent<eng::Text>("Bg/ClassText");
    UseLandText = panel.FindComponent<eng::Text>("Bg/UseLandText");
    LandText = panel.FindComponent<eng::Text>("Bg/LandText");
    EnvironmentText = panel.FindComponent<eng::Text>("Bg/EnvironmentText");
    ProvideText = panel.FindComponent<eng::Text>("Bg/ProvideText");
    SanitationText = panel.FindComponent<eng::Text>("Bg/SanitationText");
    SafetyText = panel.FindComponent<eng::Text>("Bg/SafetyText");
    RecreationText = panel.FindComponent<eng::Text>("Bg/RecreationText");
    ComfortText = panel.FindComponent<eng::Text>("Bg/ComfortText");
    EvaluateText = panel.FindComponent<eng::Text>("Bg/EvaluateText");
    UpgradeText = panel.FindComponent<eng::Text>("Bg/UpgradeText");
    BackBtn = panel.FindComponent<eng::Button>("Bg/BackBtn");
}

void ParticularsPanelView::EventBind() {
    // The lambda captures nothing, so it converts to the plain function pointer that Bind takes.
    Bind(BackBtn.get(), [](ParticularsPanelCtrl& c) { c.Back(); });
}

void ParticularsPanelView::Bind(eng::Button* button, void (*press)(ParticularsPanelCtrl&)) {
    if (!button) return;
    // Copied to a local so that the listener holds its own reference and does not capture this
    // view.
    eng::Ref<ParticularsPanelManager> manager = ParticularsPanelmanager;
    button->AddListener([manager, press] {
        // Checked at each press, so without a manager or controller the press does nothing.
        if (manager && manager->ParticularsPanelctrl) press(*manager->ParticularsPanelctrl);
    });
}
