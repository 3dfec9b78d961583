/*
 * Runs coroutines on a script and looks at how far they have come between frames. StartRoutine
 * runs one up to its first co_await, and after that the engine's frames resume it when its wait is
 * over. Walk leaves a word after each kind of wait and Forever counts its rounds, so progress can
 * be read from plain members.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "TestEngine.h"
#include "platform/scene/Script.h"

namespace {

class Walker : public eng::Script {
    ENG_SCRIPT(Walker, eng::Script)
    std::vector<std::string> steps;
    bool gate = false;

    eng::Routine Walk() {
        steps.push_back("begin");
        co_await eng::NextFrame();
        steps.push_back("frame");
        co_await eng::WaitSeconds(1.0f);
        steps.push_back("second");
        co_await eng::WaitUntil([this] { return gate; });
        steps.push_back("gate");
    }
    // Has no end of its own, so loops can stop growing only when the engine drops the routine.
    eng::Routine Forever() {
        for (;;) {
            ++loops;
            co_await eng::NextFrame();
        }
    }
    int loops = 0;
};

}  // namespace

TEST(Routine, WaitsForTheFrameTheDelayAndTheCondition) {
    TestEngine t;
    auto* w = t.scene().CreateObject("A")->AddComponent<Walker>();
    w->StartRoutine(w->Walk());
    EXPECT_EQ(w->steps, (std::vector<std::string>{"begin"})) << "runs at once to its first wait";
    t->RunFrames(1);
    EXPECT_EQ(w->steps.back(), "frame");
    t->RunSeconds(0.9);
    EXPECT_EQ(w->steps.back(), "frame");
    // 0.9 and 0.2 add up to 1.1 seconds, just past the wait of 1.
    t->RunSeconds(0.2);
    EXPECT_EQ(w->steps.back(), "second");
    // Time alone does not end this wait, because gate is still false.
    t->RunSeconds(1.0);
    EXPECT_EQ(w->steps.back(), "second");
    w->gate = true;
    t->RunFrames(1);
    EXPECT_EQ(w->steps.back(), "gate");
    t->RunFrames(1);
    EXPECT_EQ(w->RoutineCount(), 0u);
}

TEST(Routine, EndsWhenItsObjectIsSwitchedOffOrDestroyed) {
    TestEngine t;
    eng::Object* o = t.scene().CreateObject("A");
    auto* w = o->AddComponent<Walker>();
    w->StartRoutine(w->Forever());
    t->RunFrames(3);
    int before = w->loops;
    o->SetActive(false);
    t->RunFrames(3);
    // Switching the object on again does not resume the routine; it has to be started anew.
    o->SetActive(true);
    t->RunFrames(3);
    EXPECT_EQ(w->loops, before) << "switching off stops the routine for good";

    w->StartRoutine(w->Forever());
    eng::Destroy(o);
    t->RunFrames(3);  // the coroutine frame is freed with the script
    SUCCEED();
}
