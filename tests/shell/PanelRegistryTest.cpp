// Opening panels through the hub's registry: one object and one triad per panel and scene, the
// reopen refresh, the front-most order and the placement, over templates written by the test.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/TestEngine.h"
#include "platform/ui/RectTransform.h"
#include "shell/PanelRegistry.h"
#include "shell/UiManager.h"

namespace {

// A panel manager that counts its set-ups and refreshes, and records what it saw at set-up.
class ProbeManager : public eng::Script {
    ENG_SCRIPT(ProbeManager, eng::Script)
public:
    // These are static because the registry creates the manager and runs Init inside Open, before
    // the test holds any pointer to the instance.
    static inline int inits = 0;
    static inline bool registeredDuringInit = false;
    static inline bool fieldSetDuringInit = false;
    // The caller's manager field for the open in progress; Init compares it with itself to see
    // whether it was filled in time.
    static inline eng::Ref<ProbeManager>* field = nullptr;
    static inline UiManager* hub = nullptr;
    int refreshes = 0;

    // Looks the panel up in the hub under its object's name, so the answer depends on the object
    // already being renamed from the template's "Tpl".
    void Init() {
        ++inits;
        registeredDuringInit = hub->dic.count(gameObject()->name()) > 0;
        fieldSetDuringInit = field && field->get() == this;
    }
    // Static, so that its address can be passed to Open as a plain function taking the manager.
    static void Refresh(ProbeManager& m) { ++m.refreshes; }
};

class PanelRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(t.dir / "Templates");
        // The template's own offsets are not zero, so a stretched open has work to do.
        for (const char* name : {"PanelA", "PanelB"})
            WriteTemplate(name, R"({"name": "Tpl", "scripts": [{"type": "RectTransform",
                "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [30, 40],
                "sizeDelta": [-20, -20]}], "children": [{"name": "Bg"}]})");
        canvas = t.scene().CreateObject("Canvas");
        canvas->SetLayer(5);
        hub.Canvas = canvas;
        ProbeManager::inits = 0;
        // The statics outlive each test, so the count is cleared and the pointer is set to this
        // fixture's hub.
        ProbeManager::hub = &hub;
    }
    void WriteTemplate(const std::string& name, const std::string& json) {
        std::ofstream(t.dir / "Templates" / (name + ".json")) << json;
    }
    eng::Object* Open(const char* name, eng::Ref<eng::Object>& panel,
                      eng::Ref<ProbeManager>& manager,
                      PanelPlacement placement = PanelPlacement::Stretched) {
        // Has to come before the call, since Init reads it while Open is still running.
        ProbeManager::field = &manager;
        return PanelRegistry::Open(hub, name, panel, manager, placement, &ProbeManager::Refresh);
    }
    // Looks at the canvas's direct children only, whether active or not.
    int CopiesOf(const std::string& name) const {
        int n = 0;
        for (auto& child : canvas->children()) n += child->name() == name;
        return n;
    }

    // Declared first and so destroyed last, after the hub and the references to the engine's
    // objects.
    TestEngine t;
    UiManager hub;
    eng::Object* canvas = nullptr;
    eng::Ref<eng::Object> panelA, panelB;
    eng::Ref<ProbeManager> managerA, managerB;
};

}  // namespace

TEST_F(PanelRegistryTest, OpeningTwiceMakesOneObjectAndOneTriadAndRefreshesOnReopen) {
    eng::Object* first = Open("PanelA", panelA, managerA);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "PanelA");
    EXPECT_TRUE(ProbeManager::fieldSetDuringInit) << "the manager field is set before set-up";
    EXPECT_FALSE(ProbeManager::registeredDuringInit) << "registered only after set-up";
    EXPECT_EQ(managerA->refreshes, 0) << "a first open runs no refresh";

    // Hidden by its close button, then opened twice more.
    first->SetActive(false);
    EXPECT_EQ(Open("PanelA", panelA, managerA), first);
    EXPECT_TRUE(first->activeSelf());
    // The panel is already showing this time, and the open still counts as a reopen: the two
    // together give the two refreshes expected below.
    EXPECT_EQ(Open("PanelA", panelA, managerA), first);

    EXPECT_EQ(CopiesOf("PanelA"), 1);
    EXPECT_EQ(ProbeManager::inits, 1);
    // A manager added again on each open would make this 3 or more.
    EXPECT_EQ(first->components().size(), 2u) << "one RectTransform, one manager";
    EXPECT_EQ(managerA->refreshes, 2);
    EXPECT_EQ(panelA.get(), first);
    EXPECT_EQ(managerA.get(), first->GetComponent<ProbeManager>());
}

TEST_F(PanelRegistryTest, TheLastOpenedPanelIsFrontMostAndAReopenComesForward) {
    eng::Object* sibling = t.scene().CreateObject("Hud", canvas);
    eng::Object* a = Open("PanelA", panelA, managerA);
    eng::Object* b = Open("PanelB", panelB, managerB);
    ASSERT_TRUE(a && b);
    // The last child is the front-most, so the order of the children stands for the drawing order.
    EXPECT_EQ(canvas->children().back().get(), b);
    EXPECT_LT(sibling->SiblingIndex(), a->SiblingIndex());

    Open("PanelA", panelA, managerA);
    EXPECT_EQ(canvas->children().back().get(), a);
    // The order is now Hud, PanelB, PanelA: with three children, PanelB is at 3 - 2 = 1, directly
    // behind the reopened panel.
    EXPECT_EQ(b->SiblingIndex(), int(canvas->childCount()) - 2);
}

TEST_F(PanelRegistryTest, PlacementStretchesOrPutsThePanelAtTheOrigin) {
    eng::Object* a = Open("PanelA", panelA, managerA, PanelPlacement::Stretched);
    auto* rect = a->GetComponent<eng::RectTransform>();
    // With a centred pivot, the template's position (30, 40) and size delta (-20, -20) give
    // offsets of (40, 50) and (20, 30), so zeros here can only come from the placement.
    EXPECT_EQ(rect->offsetMin(), glm::vec2(0));
    EXPECT_EQ(rect->offsetMax(), glm::vec2(0));
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0));

    eng::Object* b = Open("PanelB", panelB, managerB, PanelPlacement::AtOrigin);
    EXPECT_EQ(b->localPosition(), glm::vec3(0));
}

TEST_F(PanelRegistryTest, AMissingTemplateMakesNothingAndLeavesTheFieldsEmpty) {
    // A failed open returns null before anything is kept: no child, no entry in the hub and no
    // Init, so both fields stay empty.
    EXPECT_EQ(Open("NoSuchPanel", panelA, managerA), nullptr);
    EXPECT_FALSE(panelA);
    EXPECT_FALSE(managerA);
    EXPECT_EQ(canvas->childCount(), 0u);
    EXPECT_TRUE(hub.dic.empty());
    EXPECT_EQ(ProbeManager::inits, 0);
}

TEST_F(PanelRegistryTest, ANewHubOpensItsOwnCopyOnce) {
    eng::Object* old = Open("PanelA", panelA, managerA);
    // The second hub shares the canvas, where the first hub's PanelA still stands. Its own fields
    // and register are empty, so it must make a new copy and not adopt the one it finds there.
    UiManager next;
    next.Canvas = canvas;
    eng::Ref<eng::Object> field;
    eng::Ref<ProbeManager> manager;
    // Points the probe at the new hub and field, or Init would look in the old ones.
    ProbeManager::hub = &next;
    ProbeManager::field = &manager;
    eng::Object* fresh =
        PanelRegistry::Open(next, "PanelA", field, manager, PanelPlacement::Stretched);
    EXPECT_NE(fresh, old);
    // One set-up for each hub.
    EXPECT_EQ(ProbeManager::inits, 2);
}
