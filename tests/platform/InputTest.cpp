/*
 * Checks that finger and mouse events are queued, take effect when the next frame starts, and show
 * as touch phases, button edges and axis values. Each step queues events, runs one frame and reads
 * the state back; reading before the frame would still give the old state.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

using eng::Input;
using eng::TouchPhase;

TEST(Input, TouchPhasesAndButtonEdgesLastOneFrame) {
    UiFixture ui;
    Input::PressFinger(0, {100, 200});
    EXPECT_EQ(Input::touchCount(), 0);  // queued until the frame starts
    ui.t->RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // finger 0 is the left button
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 200));

    Input::PressFinger(1, {500, 500});
    Input::MoveFinger(0, {110, 190});
    ui.t->RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is taken from the last position: (110, 190) less (100, 200) is (10, -10), and the
    // mouse axes report the same for finger 0.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, -10));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 10);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), -10);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    ui.t->RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    Input::ReleaseFinger(0, {110, 190});
    Input::CancelFinger(1);
    ui.t->RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A lifted or cancelled finger stays in the list for one frame so that its last phase can be
    // read. After that its index is out of range and GetTouch throws.
    ui.t->RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);

    // Right button and wheel are the mouse's own.
    Input::PressMouseButton(1, {5, 5});
    Input::Scroll({0, 2});
    ui.t->RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2);
}
