// The HUD's panels in a real window under Xvfb, each opened by a short script from a saved game:
// the panel's card must be drawn where its template puts it, whole and on screen, over the
// dimmed scene, with a row per listed entry, each with its label's text and, where the rows
// have pictures, its icon.
#include "app/SaveFixture.h"
#include "window/SavedGameShot.h"

namespace {

const std::string kPlays = HOMESTEAD_ASSETS_DIR "/play/";
const std::string kSaves = HOMESTEAD_TEST_DATA "/../../play/data/";
const std::string kEnter =
    "include " + kPlays + "enter.play\ninclude " + kPlays + "past-opening.play\nwait 1\n";

// Rectangles on the 1280 x 720 screen (canvas scale 1, top-left origin), right and bottom
// excluded.
struct Box {
    int left, top, right, bottom;
};

// Left and right on the screen, right excluded; none when right is 0.
struct Span {
    int left = 0, right = 0;
};
// A list's rows on screen: the first one's top, each `height` high every `pitch` pixels, `count`
// of them; with `last`, no row follows.
struct RowLayout {
    int first, height, pitch, count;
    bool last;
};

// A panel opened by `script` from the saved game `save`: its card `frame` and its rows, each
// with its label's text within `label` and, where the rows have pictures, one within `icon`.
struct PanelCase {
    const char* name;
    const char* save;
    const char* script;
    Box frame;
    RowLayout rows;
    Span label, icon;
};

// clang-format off
const PanelCase kCases[] = {
    {"trips", "companion.save.json",
     "tap Canvas/MainPanel/Bg/Pro\nwait 0.5\nexpect Canvas/PedlarPanel active true\n",
     {260, 40, 1020, 640}, {170, 50, 56, 6, true}, {390, 840}, {318, 362}},
    // More tools than the view holds: the six rows on screen.
    {"tools", "companion.save.json",
     "tap Canvas/MainPanel/Bg/Equ\nwait 0.5\nexpect Canvas/SciencePanel active true\n",
     {260, 40, 1020, 640}, {185, 56, 64, 6, false}, {450, 800}, {}},
    {"mailbox", "mailbox.save.json",
     "tap BuildD/Build\nwait 0.5\nexpect Canvas/MailBoxPanel active true\n"
     "expect Canvas/MailBoxPanel/Bg/Mail/MailItem/State text New\n",
     {320, 50, 960, 670}, {150, 70, 78, 1, true}, {400, 880}, {}},
    // The profile's gear buttons: one row of labels, then the pictures of enhancement and repair.
    {"profile", "gear.save.json",
     "tap Canvas/MainPanel/Bg/PlayerBtn\nwait 0.5\nexpect Canvas/AccoutDesPanel active true\n",
     {120, 50, 1160, 670}, {315, 60, 70, 1, false}, {150, 890}, {922, 978}},
    {"wardrobe", "gear.save.json",
     "tap Canvas/MainPanel/Bg/PlayerBtn\ntap Canvas/AccoutDesPanel/Bg/Gear/Suit\nwait 0.5\n"
     "expect Canvas/GatherPanel active true\n",
     {290, 60, 990, 660}, {160, 72, 80, 4, true}, {450, 830}, {352, 408}},
    {"enhancement", "gear.save.json",
     "tap Canvas/MainPanel/Bg/PlayerBtn\ntap Canvas/AccoutDesPanel/Bg/Gear/Intensify\n"
     "tap Canvas/IntensifyPanel/Bg/SelectBtn\nwait 0.5\n"
     "expect Canvas/IntensifyPanel active true\n",
     {190, 50, 1090, 670}, {190, 72, 80, 3, true}, {580, 980}, {502, 558}},
};
// clang-format on

void PrintTo(const PanelCase& c, std::ostream* out) {
    *out << c.name;
}

bool Card(const unsigned char* c) {  // the cards' parchment
    return std::abs(c[0] - 242) < 8 && std::abs(c[1] - 230) < 8 && std::abs(c[2] - 199) < 8;
}
bool Ink(const unsigned char* c) {  // the labels' dark brown, or near it
    return c[0] + c[1] + c[2] < 300;
}

int Count(const xvfb::Picture& p, const Box& b, bool (*holds)(const unsigned char*)) {
    int n = 0;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) n += holds(p.At(x, y)) ? 1 : 0;
    return n;
}
int Area(const Box& b) {
    return (b.right - b.left) * (b.bottom - b.top);
}

class PanelPicture : public testing::TestWithParam<PanelCase> {};

TEST_P(PanelPicture, TheCardIsOnScreenWithARowPerEntry) {
    if (!xvfb::Available()) GTEST_SKIP() << "Xvfb cannot start here: the panel is not checked";
    const PanelCase& c = GetParam();
    xvfb::SavedGameShot run(std::string("panel-") + c.name);
    std::string error;
    ASSERT_TRUE(SaveFixture::Install(kSaves + c.save, run.data(), &error)) << error;
    const xvfb::Picture p = run.Play(kEnter + c.script, "--clock 2026-12-27T11:00:00 --seed 3");
    ASSERT_TRUE(p.pixels);

    // The card's edges, just inside it, are its parchment; just outside, the dimmed scene.
    const Box& f = c.frame;
    ASSERT_TRUE(f.left >= 8 && f.top >= 8 && f.right <= 1272 && f.bottom <= 712);
    const Box inside[] = {{f.left + 2, f.top + 2, f.right - 2, f.top + 6},
                          {f.left + 2, f.bottom - 6, f.right - 2, f.bottom - 2},
                          {f.left + 2, f.top + 2, f.left + 6, f.bottom - 2},
                          {f.right - 6, f.top + 2, f.right - 2, f.bottom - 2}};
    for (const Box& edge : inside)
        EXPECT_GT(Count(p, edge, Card), Area(edge) * 85 / 100)
            << "the card's edge at " << edge.left << "," << edge.top;
    const Box outside[] = {{f.left - 8, f.top, f.left - 2, f.bottom},
                           {f.right + 2, f.top, f.right + 8, f.bottom}};
    for (const Box& edge : outside)
        EXPECT_LT(Count(p, edge, Card), Area(edge) / 2) << "the card ends at " << edge.left;

    const RowLayout& rows = c.rows;
    for (int i = 0; i <= rows.count; ++i) {
        const int top = rows.first + i * rows.pitch;
        const Box label{c.label.left, top, c.label.right, top + rows.height};
        if (i == rows.count) {
            if (rows.last) {
                EXPECT_EQ(Count(p, label, Ink), 0) << "no row after the last";
            }
            break;
        }
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_GT(Count(p, label, Ink), 150) << "the row's label is drawn";
        // The label stays inside its row: nothing of it in the gap to the next one.
        const Box gap{c.label.left, top + rows.height + 1, c.label.right, top + rows.pitch - 1};
        EXPECT_EQ(Count(p, gap, Ink), 0) << "text between the rows";
        if (c.icon.right) {
            EXPECT_GT(xvfb::ColoursIn(p, c.icon.left, top + 8, c.icon.right, top + rows.height - 8),
                      30)
                << "the row's picture is drawn at its icon";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hud, PanelPicture, testing::ValuesIn(kCases),
                         [](const auto& shown) { return std::string(shown.param.name); });

}  // namespace
