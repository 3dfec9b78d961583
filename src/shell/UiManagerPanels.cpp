// The openers of UiManager, one line each through the panel registry, the two text bubbles, and
// the small hub operations of the companion's trip and the rewarded video.

#include "platform/ui/Text.h"
#include "shell/HeadPanel/HeadPanelManager.h"
#include "shell/HintPanel/HintPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/UpdatePanel/UpdatePanelManager.h"

namespace {

constexpr auto S = PanelPlacement::Stretched;
constexpr auto O = PanelPlacement::AtOrigin;

// A bubble: over the screen point at which the main camera sees `pos`, showing `str`.
void FillBubble(eng::Object& bubble, const std::string& str, const glm::vec3& pos) {
    bubble.SetPosition(Tools::WorldToScreen(pos));
    if (eng::Object* label = bubble.Find("Text"))
        if (auto* text = label->GetComponent<eng::Text>()) {
            text->text.clear();
            text->text = str;
        }
    Tools::ChangeLayer(&bubble);
}

}  // namespace

void UiManager::InitUpdatePanel() {
    PanelRegistry::Open(*this, "UpdatePanel", UpdatePanel, UpdatePanelManager, S);
}

void UiManager::InitHintPanel() {
    PanelRegistry::Open(*this, "HintPanel", HintPanel, HintPanelManager, O);
}

void UiManager::InitHeadPanel() {
    PanelRegistry::Open(*this, "HeadPanel", HeadPanel, HeadPanelManager, S);
}

void UiManager::InitDialogue(const std::string& str, const glm::vec3& pos) {
    if (eng::Object* bubble = PanelRegistry::OpenBare(*this, "Dialogue", Dialogue, O))
        FillBubble(*bubble, str, pos);
}

void UiManager::InitNameShow(const std::string& str, const glm::vec3& pos) {
    if (eng::Object* bubble = PanelRegistry::OpenBare(*this, "NameShow", NameShow, O))
        FillBubble(*bubble, str, pos);
}

void UiManager::Kaif() {
    TuanOK = 1;
    Invoke("Kai", 20.0f);
}

void UiManager::Kai() {
    TuanOK = 0;
}

void UiManager::Ggao() {}
