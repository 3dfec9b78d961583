// Tools: the popups that drift over the canvas and the bubbles over world objects.

#include "platform/core/Engine.h"
#include "platform/core/Notice.h"
#include "platform/core/Random.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "shell/GainPanel.h"
#include "shell/ObjectLabel.h"
#include "shell/Tools.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

namespace Tools {

namespace {

constexpr float kAboveFigure = 80;  // canvas units between the figure and its popup

eng::Object* MakeOnCanvas(const char* templatePath, const std::string& text) {
    UiManager* hub = UiManager::_Instance.get();
    if (!hub || !hub->Canvas) return nullptr;
    eng::Object* popup = eng::Instantiate(templatePath, hub->Canvas.get());
    if (!popup) return nullptr;
    if (eng::Object* label = popup->Find("Bg/Text"))
        if (auto* t = label->GetComponent<eng::Text>()) t->text = text;
    return popup;
}

// Where the gold and experience popup shows: over the player figure, or, with no figure to
// follow, at a fixed point a little above the screen's centre.
glm::vec3 ExpPopupPoint() {
    UiManager* hub = UiManager::_Instance.get();
    glm::vec3 point{eng::Screen::width() / 2, eng::Screen::height() / 2, 0};
    if (hub && hub->player) point = WorldToScreen(hub->player->position());
    return point + glm::vec3(0, kAboveFigure, 0);
}

eng::Object* ExpPopup(const std::string& text) {
    eng::Object* popup = MakeOnCanvas("NewsExpPanel", text);
    if (popup) popup->SetPosition(ExpPopupPoint());
    return popup;
}

}  // namespace

void HinPropPanel(const std::string& text) {
    eng::Notice::Post("popup", text);
    eng::Object* popup = MakeOnCanvas("GainPanel", text);
    if (!popup) return;
    eng::Random& random = eng::Random::Shared();
    int x = random.Range(200, 400);
    int y = random.Range(Gain * 40 + 100, Gain * 80 + 100);
    popup->SetLocalPosition({float(x), float(y), 0});
    Gain = Gain > 3 ? 1 : Gain + 1;
}

void HinGoldPanel(const std::string& text) {
    ExpPopup(text);
}

void HinExpPanel(const std::string& text) {
    ExpPopup(text);
}

void HinStudyExpPanel(const std::string& text) {
    eng::Object* popup = ExpPopup(text);
    eng::Object* label = popup ? popup->Find("Bg/Text") : nullptr;
    if (auto* t = label ? label->GetComponent<eng::Text>() : nullptr) t->color = {0, 0.6f, 1, 1};
}

void HinSpeakPanel(eng::Object* object, int position) {
    if (!object) return;
    const std::string& text = StrAt(position);
    for (auto& child : object->children())
        if (child->name() == "ND") eng::Destroy(child.get());
    ObjectLabel::Make(*object, text, ObjectLabel::Scale::AsTemplate);
    eng::Notice::Post("bubble", text);  // what the headless runner prints of it
}

}  // namespace Tools
