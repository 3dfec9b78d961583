/*
 * Init fills these references from the page's object: the manager first, then the widgets, then
 * the listener on the back button, which needs both.
 */
#pragma once
// The widgets of the particulars page, found by their paths in "ParticularsPanel".

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class ParticularsPanelManager;
class ParticularsPanelCtrl;

class ParticularsPanelView : public eng::Script {
    ENG_SCRIPT(ParticularsPanelView, eng::Script)
public:
    eng::Ref<ParticularsPanelManager> ParticularsPanelmanager;
    // The text references from here to UpgradeText are looked up only; their wording stays the
    // template's.
    eng::Ref<eng::Text> ClassText;
    eng::Ref<eng::Text> UseLandText;
    eng::Ref<eng::Text> LandText;
    eng::Ref<eng::Text> EnvironmentText;
    eng::Ref<eng::Text> ProvideText;
    eng::Ref<eng::Text> SanitationText;
    eng::Ref<eng::Text> SafetyText;
    eng::Ref<eng::Text> RecreationText;
    eng::Ref<eng::Text> ComfortText;
    eng::Ref<eng::Text> EvaluateText;
    eng::Ref<eng::Text> UpgradeText;
    eng::Ref<eng::Button> BackBtn;

    void Init();
    void FindUI();
    void EventBind();

private:
    // Runs `press` on the manager's controller at each click; a null button is skipped.
    void Bind(eng::Button* button, void (*press)(ParticularsPanelCtrl&));
};
