// The camera rig: the periodic save and the room swipe.
#include "platform/input/PointerDriver.h"
#include "shell/save/AccountFile.h"
#include "world/GcMove.h"
#include "world/WorldFixture.h"

namespace {

// Tests two duties of the camera rig: saving the game on a timer and switching rooms on a swipe.
// The save is judged by reading the account file back from disk after a counted number of frames.
// The swipe is fed to JudgeSwipe as hand-made touches, and then once more through scripted pointer
// input, with the archive's ShortcutAGrid telling which room is in view.
class Rig : public WorldFixture {
protected:
    // Reads the file afresh on each call, so a change held in memory but not yet written does not
    // show. A file that cannot be parsed, or holds no account, fails the test and gives a default
    // time instead of dereferencing nothing.
    eng::DateTime SavedVisit() {
        auto text = AccountFile::ReadText(dir / "Accout.txt");
        auto accounts = AccountFile::Parse(text.text);
        EXPECT_TRUE(accounts && !accounts->empty());
        if (!accounts || accounts->empty()) return {};
        return accounts->front().AcctonData.at(0).AcctonArchive.at(0).ByTime;
    }
    GcMove& TheRig() {
        auto* rig = engine->scene().FindComponent<GcMove>();
        EXPECT_TRUE(rig);
        return *rig;
    }
};

}  // namespace

TEST_F(Rig, SavesFiveSecondsAfterItStartsAndEveryTenAfter) {
    StartNewGame();
    EnterMain(0.25f);  // the rig's first frame
    ASSERT_EQ(UiManager::_Instance->MGC.get(), TheRig().gameObject());
    const eng::DateTime opened = SavedVisit();  // the hub's own save: no visit stamped yet
    // Steps of 0.25 s are exact in binary, so the sums reach 5 s and 15 s without rounding and the
    // save falls on a predictable frame.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine->Frame(0.25f);
    };
    frames(18);  // 19 frames, 4.75 s
    EXPECT_EQ(SavedVisit().ticks, opened.ticks);
    frames(1);  // 20th frame: 5 s
    const eng::DateTime first = SavedVisit();
    EXPECT_NE(first.ticks, opened.ticks);
    // The save ran in the frame just finished, so its stamp must equal the clock to the tick.
    EXPECT_EQ(first.ticks, engine->clock().NowLocal().ticks);
    // 20 + 39 = 59 frames make 14.75 s, one frame short of ten seconds after the first save.
    frames(39);  // 59th frame
    EXPECT_EQ(SavedVisit().ticks, first.ticks);
    frames(1);  // 60th frame: 15 s
    EXPECT_EQ(SavedVisit().ticks, engine->clock().NowLocal().ticks);
    EXPECT_GT(SavedVisit().ticks, first.ticks);
}

TEST_F(Rig, AQuickHorizontalSwipeSwitchesRoomsFromBuildStepNine) {
    ::Data& slot = StartNewGame();
    EnterMain();
    ::Archive& record = slot.AcctonArchive[0];
    // With 3 here the rooms in view are 0 to 2 and wrap round: the one before room 0 is room 2.
    record.RoomId = 3;
    using P = RigTouchPhase;
    struct Case {
        const char* what;
        int step;
        // The outer list holds one entry per frame, the inner one the touches down in that frame.
        std::vector<std::vector<RigTouch>> frames;
        int roomInView;  // after the swipe, from room 0
    };
    const glm::vec2 a{400, 300};
    // The distance must exceed 20 px, and the first movement decides: the slow drag opens with 5
    // px, so its later 300 px change nothing. A resting finger moves the starting point, which
    // leaves 110 - 100 = 10 px in that case.
    const std::vector<Case> cases = {
        {"20 px is not enough", 9, {{{P::Began, a}}, {{P::Moved, a + glm::vec2(20, 0)}}}, 0},
        {"21 px right: previous room", 9, {{{P::Began, a}}, {{P::Moved, a + glm::vec2(21, 0)}}}, 2},
        {"21 px left: next room", 9, {{{P::Began, a}}, {{P::Moved, a - glm::vec2(21, 0)}}}, 1},
        {"build step 8", 8, {{{P::Began, a}}, {{P::Moved, a + glm::vec2(50, 0)}}}, 0},
        {"slow drag",
         9,
         {{{P::Began, a}}, {{P::Moved, a + glm::vec2(5, 0)}}, {{P::Moved, a + glm::vec2(300, 0)}}},
         0},
        {"measured from the rest",
         9,
         {{{P::Began, a}},
          {{P::Stationary, a + glm::vec2(100, 0)}},
          {{P::Moved, a + glm::vec2(110, 0)}}},
         0},
        {"two fingers",
         9,
         {{{P::Began, a}}, {{P::Moved, a + glm::vec2(80, 0)}, {P::Moved, a + glm::vec2(90, 0)}}},
         0},
        {"vertical only", 9, {{{P::Began, a}}, {{P::Moved, a + glm::vec2(0, 200)}}}, 0},
    };
    for (const Case& c : cases) {
        record.NBuId = c.step;
        record.ShortcutAGrid = 0;
        GcMove& rig = TheRig();
        for (const auto& frame : c.frames) rig.JudgeSwipe(frame);
        // Lifting the finger closes the gesture, so the next case starts a fresh one.
        rig.JudgeSwipe(std::vector<RigTouch>{{P::Ended, a}});
        EXPECT_EQ(record.ShortcutAGrid, c.roomInView) << c.what;
        const ::MapReB& room = Tables().mapreb.at(size_t(record.ShortcutAGrid));
        // Room 0 means that no switch took place, so there is no camera move to check.
        if (c.roomInView != 0) {
            EXPECT_FLOAT_EQ(rig.gameObject()->position().x, room.PositionX) << c.what;
        }
    }
    // With the player figure out, a swipe that would switch switches nothing.
    record.ShortcutAGrid = 0;
    // The last case left the build step at 9, and 80 px is far enough, so the player object is
    // what holds the swipe back.
    UiManager::_Instance->player = engine->scene().CreateObject("Player");
    TheRig().JudgeSwipe(std::vector<RigTouch>{{P::Began, a}});
    TheRig().JudgeSwipe(std::vector<RigTouch>{{P::Moved, a + glm::vec2(80, 0)}});
    TheRig().JudgeSwipe(std::vector<RigTouch>{{P::Ended, a}});
    EXPECT_EQ(record.ShortcutAGrid, 0);
}

TEST_F(Rig, ScriptedSwipesReachTheRigThroughTheInput) {
    ::Data& slot = StartNewGame();
    EnterMain();
    ::Archive& record = slot.AcctonArchive[0];
    record.RoomId = 3;
    record.NBuId = 9;
    record.ShortcutAGrid = 0;
    // 60 px over 2 s: the first report of movement is 1 px, so nothing switches.
    eng::PointerDriver::Swipe(*engine, 400, 300, 460, 300, 2.0f);
    EXPECT_EQ(record.ShortcutAGrid, 0);
    // 100 px over 0.1 s: the first report already covers 33 px to the right.
    eng::PointerDriver::Swipe(*engine, 400, 300, 500, 300, 0.1f);
    // A swipe to the right goes to the previous room, which from room 0 wraps to 2.
    EXPECT_EQ(record.ShortcutAGrid, 2);
}
