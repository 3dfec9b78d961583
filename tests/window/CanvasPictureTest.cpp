// The canvas as the window draws it, and what Escape presses.
#include <gtest/gtest.h>

#include "platform/TestEngine.h"
#include "platform/sdl/EscapeClose.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

eng::Object* AddCanvas(eng::Scene& scene) {
    eng::Object* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    return canvas;
}

TEST(CanvasPicture, ASteadyFrameDrawsItsTextsWithoutRasterisingThemAgain) {
    TestEngine t;
    eng::Object* label = t.scene().CreateObject("Label", AddCanvas(t.scene()));
    label->AddComponent<eng::RectTransform>()->sizeDelta = {400, 80};
    auto* text = label->AddComponent<eng::Text>();
    text->text = "Coins 120";
    eng::OffscreenTarget target(640, 360);
    target.Draw(*t.engine);
    uint64_t first = target.textsRasterised();
    EXPECT_GE(first, 1u);
    target.Draw(*t.engine);
    EXPECT_EQ(target.textsRasterised(), first);
    text->text = "Coins 121";
    target.Draw(*t.engine);
    EXPECT_EQ(target.textsRasterised(), first + 1) << "a changed text is drawn anew";
}

TEST(EscapeClose, PressesOnlyTheTopmostOpenPanelsCloseButton) {
    struct Case {
        const char* name;
        bool topOpen;
        const char* topButton;  // nullptr: the top panel has no close button
        const char* expected;   // path of the button found, nullptr for none
    };
    const Case cases[] = {
        {"top panel with a close button", true, "CloseBtn", "Canvas/Top/Bg/CloseBtn"},
        {"top panel without one does not reach below", true, nullptr, nullptr},
        {"a closed top panel is passed over", false, "Close", "Canvas/Under/BackBtn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        eng::Object* canvas = AddCanvas(t.scene());
        eng::Object* under = t.scene().CreateObject("Under", canvas);
        t.scene().CreateObject("BackBtn", under)->AddComponent<eng::Button>();
        eng::Object* top = t.scene().CreateObject("Top", canvas);
        eng::Object* bg = t.scene().CreateObject("Bg", top);
        t.scene().CreateObject("OkBtn", bg)->AddComponent<eng::Button>();
        if (c.topButton) t.scene().CreateObject(c.topButton, bg)->AddComponent<eng::Button>();
        top->SetActive(c.topOpen);
        eng::Button* found = eng::EscapeClose::FindCloseButton(t.scene());
        if (!c.expected) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->object()->Path(), c.expected);
    }
}

}  // namespace
