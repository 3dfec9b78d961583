#pragma once
// Opening a panel through the hub: a panel is made once per scene from the template of its own
// name under the Canvas, wired at that first open (manager, then controller, then view) and
// afterwards only shown again, refreshed and brought to the front. Every opener is one call of
// Open with its panel's name, fields, placement and reopen refresh.

#include <string>

#include "platform/core/Notice.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

class UiManager;

enum class PanelPlacement {
    Stretched,  // fills the area its anchors span
    AtOrigin,   // keeps its layout, local position (0, 0, 0)
};

class PanelRegistry {
public:
    // The panel registered under `name` in the hub's registry; nullptr when none is.
    static eng::Object* Lookup(const UiManager& hub, const std::string& name);

    // A copy of the template `name` made the Canvas's last child, named and placed; nullptr (and
    // nothing made) when there is no such template or no Canvas.
    static eng::Object* MakeFromTemplate(const UiManager& hub, const std::string& name,
                                         PanelPlacement placement);
    static void Place(eng::Object& panel, PanelPlacement placement);
    static void Register(UiManager& hub, eng::Object& panel);

    // Shows the panel `name`: a reopen activates it and runs `reopen` on its manager; a first
    // open makes it, attaches a new Manager (stored in `managerField` before its Init runs) and
    // registers it. Either way `panelField` ends holding the panel, which is brought to the front.
    template <class Manager>
    static eng::Object* Open(UiManager& hub, const std::string& name,
                             eng::Ref<eng::Object>& panelField, eng::Ref<Manager>& managerField,
                             PanelPlacement placement, void (*reopen)(Manager&) = nullptr) {
        eng::Object* panel = Lookup(hub, name);
        panelField = panel;
        if (panel) {
            panel->SetActive(true);
            if (reopen && managerField) reopen(*managerField);
        } else {
            panel = MakeFromTemplate(hub, name, placement);
            if (!panel) return nullptr;
            Manager* manager = panel->AddComponent<Manager>();
            managerField = manager;
            manager->Init();
            Register(hub, *panel);
            panelField = panel;
        }
        BringToFront(*panel, name);
        return panel;
    }

    // A panel without a triad (the text bubbles): found or made and registered, never refreshed.
    static eng::Object* OpenBare(UiManager& hub, const std::string& name,
                                 eng::Ref<eng::Object>& panelField, PanelPlacement placement);

private:
    static void BringToFront(eng::Object& panel, const std::string& name);
};
