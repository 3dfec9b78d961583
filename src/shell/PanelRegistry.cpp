/*
 * Keeps the hub's panels in its dic by name, so a panel is made at its first open and found again
 * later. OpenBare shows the path: Lookup, and on a miss MakeFromTemplate, which names and places
 * the copy, then Register. Naming must come before Register, which takes the key from the object's
 * name.
 */
#include "shell/PanelRegistry.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

eng::Object* PanelRegistry::Lookup(const UiManager& hub, const std::string& name) {
    auto found = hub.dic.find(name);
    return found == hub.dic.end() ? nullptr : found->second.get();
}

eng::Object* PanelRegistry::MakeFromTemplate(const UiManager& hub, const std::string& name,
                                             PanelPlacement placement) {
    if (!hub.Canvas) return nullptr;
    eng::Engine& engine = eng::Engine::Current();
    // Tested before Instantiate so that a missing template is logged by its name and nothing is
    // created.
    if (!engine.resources().LoadTemplate(name)) {
        eng::Log::Debug("No panel template " + name);
        return nullptr;
    }
    eng::Object* panel = eng::Instantiate(name, hub.Canvas.get());
    if (!panel) return nullptr;
    panel->SetName(name);
    Place(*panel, placement);
    return panel;
}

void PanelRegistry::Place(eng::Object& panel, PanelPlacement placement) {
    if (placement == PanelPlacement::Stretched) {
        Tools::Stretch(panel);
    } else {
        panel.SetLocalPosition({0, 0, 0});
    }
}

void PanelRegistry::Register(UiManager& hub, eng::Object& panel) {
    // An entry already under this name is kept, so callers do a Lookup first.
    hub.dic.emplace(panel.name(), eng::Ref<eng::Object>(&panel));
}

// Unlike Open, this attaches no manager and does not bring the panel to the front. On failure
// panelField keeps its earlier value.
eng::Object* PanelRegistry::OpenBare(UiManager& hub, const std::string& name,
                                     eng::Ref<eng::Object>& panelField, PanelPlacement placement) {
    eng::Object* panel = Lookup(hub, name);
    if (panel) {
        panel->SetActive(true);
    } else {
        panel = MakeFromTemplate(hub, name, placement);
        if (!panel) return nullptr;
        Register(hub, *panel);
    }
    panelField = panel;
    return panel;
}

void PanelRegistry::BringToFront(eng::Object& panel, const std::string& name) {
    Tools::ChangeLayer(&panel);
    eng::Notice::Post("panel", name + " opened");
}
