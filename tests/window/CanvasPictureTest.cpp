// The canvas as the window draws it, and what Escape presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "platform/TestEngine.h"
#include "platform/core/Log.h"
#include "platform/sdl/EscapeClose.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Builds small canvases in code and checks what comes out of them. The picture tests draw into an
// off-screen target, then count rasterised texts or read single pixels. The Escape test draws
// nothing and asks which button would be pressed. AddCanvas gives these scenes their root, and the
// panels, images and labels are hung below it before the result is read.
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
    // The first draw sets the baseline; the later checks compare against it, so the number itself
    // matters little.
    uint64_t first = target.textsRasterised();
    EXPECT_GE(first, 1u);
    target.Draw(*t.engine);
    EXPECT_EQ(target.textsRasterised(), first);
    // Only the last character changes, which must be enough to have the text made again, once.
    text->text = "Coins 121";
    target.Draw(*t.engine);
    EXPECT_EQ(target.textsRasterised(), first + 1) << "a changed text is drawn anew";
}

// Images of the game's atlas drawn on a 1280 x 720 screen (canvas scale 1) in a 200 x 100
// rectangle at the centre: x 540..740, y 310..410 from the top-left.
struct ImageCase {
    const char* name;
    const char* sprite;
    glm::vec4 colour;
    // The share of the picture that is drawn, from the left: 1 is the whole of it.
    float fill;
    bool stretch;
    // A plain function pointer, so the lambdas in the table capture nothing and judge by the
    // pixels alone.
    bool (*holds)(const eng::OffscreenTarget& shot);
};

bool IsBackground(std::array<uint8_t, 4> p) {
    // An exact match, which suits a flat colour that no picture has touched.
    return p[0] == 38 && p[1] == 42 && p[2] == 52;  // the frame's colour without a camera
}
bool IsRed(std::array<uint8_t, 4> p) {
    return p[0] > 200 && p[1] < 40 && p[2] < 40;
}
bool IsCoinGold(std::array<uint8_t, 4> p) {
    // A range and not one value, since the coin is shaded and scaled.
    return p[0] > 230 && p[1] > 140 && p[1] < 215 && p[2] < 110;
}
// Counts the distinct colours in a box whose right and bottom edges are excluded. Red, green and
// blue are packed into one number, so (255, 128, 0) becomes 0xFF8000; alpha is ignored.
int ColoursIn(const eng::OffscreenTarget& shot, int x0, int y0, int x1, int y1) {
    std::set<uint32_t> seen;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            auto p = shot.Pixel(x, y);
            seen.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    return int(seen.size());
}

TEST(CanvasPicture, ImagesDrawTheirAtlasPictures) {
    const ImageCase cases[] = {
        {"a coloured picture keeps its many colours",
         "Icon/Coin/1",
         {1, 1, 1, 1},
         1,
         false,
         [](const eng::OffscreenTarget& s) { return ColoursIn(s, 590, 310, 690, 410) > 40; }},
        {"the aspect is kept: a square picture leaves the sides clear",
         "Icon/Coin/1",
         {1, 1, 1, 1},
         1,
         false,
         [](const eng::OffscreenTarget& s) {
             // A square picture in a 200 x 100 rectangle is 100 wide and covers x 590 to 690. So
             // 560 and 720 lie inside the rectangle but beside the picture, and 600 lies on the
             // coin.
             return IsBackground(s.Pixel(560, 360)) && IsBackground(s.Pixel(720, 360)) &&
                    IsCoinGold(s.Pixel(600, 360));
         }},
        {"a stretched picture fills its rectangle",
         "Icon/Coin/1",
         {1, 1, 1, 1},
         1,
         true,
         [](const eng::OffscreenTarget& s) { return !IsBackground(s.Pixel(560, 360)); }},
        {"a white 9-slice frame takes its tint to the edges",
         "UI/Panel",
         {1, 0, 0, 1},
         1,
         false,
         [](const eng::OffscreenTarget& s) {
             // Besides the centre this looks 8 pixels inside the left edge (540) and the right
             // edge (740), where the frame's border pieces are drawn.
             return IsRed(s.Pixel(640, 360)) && IsRed(s.Pixel(548, 360)) &&
                    IsRed(s.Pixel(732, 400));
         }},
        {"a share fills from the left",
         "UI/Panel",
         {1, 0, 0, 1},
         0.5f,
         false,
         [](const eng::OffscreenTarget& s) {
             // Half of the 200 pixels ends at x 640, so 600 is filled and 700 is clear.
             return IsRed(s.Pixel(600, 360)) && IsBackground(s.Pixel(700, 360));
         }},
        {"a sprite without a picture is its coloured rectangle",
         "Icon/Nowhere/7",
         {0, 0.6f, 0.3f, 1},
         1,
         false,
         [](const eng::OffscreenTarget& s) {
             auto p = s.Pixel(560, 330);
             // The tint comes through as bytes: 0.6 x 255 is 153, and 0.3 x 255 is 76.5, rounded
             // up to 77.
             return p[0] == 0 && p[1] == 153 && p[2] == 77;
         }},
    };
    eng::OffscreenTarget target(1280, 720);
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, while the target is shared, so no object of one case remains
        // in the next picture.
        TestEngine t(HOMESTEAD_ASSETS_DIR);
        eng::Object* o = t.scene().CreateObject("Picture", AddCanvas(t.scene()));
        o->AddComponent<eng::RectTransform>()->sizeDelta = {200, 100};
        auto* image = o->AddComponent<eng::Image>();
        image->sprite = c.sprite;
        image->color = c.colour;
        image->fillAmount = c.fill;
        image->stretch = c.stretch;
        target.Draw(*t.engine);
        // The second draw is there for the log check: a message repeated each frame would be
        // counted twice.
        target.Draw(*t.engine);
        EXPECT_TRUE(c.holds(target));
        const auto& lines = eng::Log::Lines();
        // Compares whole lines, so the sprite's name must be the end of the message.
        int named = int(std::count(lines.begin(), lines.end(),
                                   std::string("No picture for sprite ") + c.sprite));
        // Making one side a string compares the text; two plain pointers would compare addresses.
        EXPECT_EQ(named, c.sprite == std::string("Icon/Nowhere/7") ? 1 : 0)
            << "a missing picture is logged once, a found one never";
    }
}

TEST(EscapeClose, PressesOnlyTheTopmostOpenPanelsCloseButton) {
    struct Case {
        const char* name;
        bool topOpen;
        const char* topButton;  // nullptr: the top panel has no close button
        const char* expected;   // path of the button found, nullptr for none
    };
    // BackBtn exists in the lower panel in each case, so the second one finds nothing because the
    // open top panel blocks the search, not because there is nothing to find.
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
        // Created after Under on the same canvas, which makes it the later sibling and so the
        // upper panel.
        eng::Object* top = t.scene().CreateObject("Top", canvas);
        eng::Object* bg = t.scene().CreateObject("Bg", top);
        // An ordinary button placed ahead of the close button, so taking the first button found
        // would give the wrong path.
        t.scene().CreateObject("OkBtn", bg)->AddComponent<eng::Button>();
        if (c.topButton) t.scene().CreateObject(c.topButton, bg)->AddComponent<eng::Button>();
        // Closing the panel leaves its button in the tree, so the search has to notice the
        // inactive parent.
        top->SetActive(c.topOpen);
        eng::Button* found = eng::EscapeClose::FindCloseButton(t.scene());
        if (!c.expected) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        // The full path tells which panel the button belongs to, which its name alone would not.
        EXPECT_EQ(found->object()->Path(), c.expected);
    }
}

}  // namespace
