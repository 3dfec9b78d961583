// UiManager::InitLoadpanl: every change of scene goes through here.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/LoadPanel/LoadPanelManager.h"
#include "shell/PanelRegistry.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"
#include "shell/UpdatePanel/UpdatePanelCtrl.h"
#include "shell/UpdatePanel/UpdatePanelManager.h"

namespace {

// A name that is not a registered scene would leave the loading panel up for good; the player
// is told by this text.
constexpr int kCannotOpenMap = 763;

void StopDayCycle(eng::Object* sun) {
    if (!sun) return;
    if (eng::Component* cycle = sun->GetComponent("sunMove")) cycle->SetEnabled(false);
}

}  // namespace

void UiManager::InitLoadpanl(const std::string& name) {
    eng::Engine& engine = eng::Engine::Current();
    // One change of scene at a time: a second call while a load runs changes nothing.
    if (engine.scenes().loading()) return;
    if (!engine.scenes().IsRegistered(name)) return LoadFailed(name);
    StopDayCycle(sun.get());
    eng::Object* panel =
        PanelRegistry::MakeFromTemplate(*this, "LoadPanel", PanelPlacement::Stretched);
    if (!panel) return;
    LoadPanel = panel;
    ::LoadPanelManager* manager = panel->AddComponent<::LoadPanelManager>();
    LoadPanelManager = manager;
    panel->SetActive(true);
    manager->Init();
    StartRoutine(manager->LoadScene(name));
}

void UiManager::LoadFailed(const std::string& name) {
    eng::Log::Debug("Scene " + name + " cannot be opened");
    if (LoadPanel) eng::Destroy(LoadPanel.get());
    LoadPanel = nullptr;
    LoadPanelManager = nullptr;
    const std::string text = Tools::StrHin(kCannotOpenMap);
    Tools::HinPanel(text);
    if (UpdatePanelManager && UpdatePanelManager->UpdatePanelctrl)
        UpdatePanelManager->UpdatePanelctrl->CannotOpen(text);
}
