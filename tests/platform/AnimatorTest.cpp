/*
 * Runs door and train animators from the controllers under the test media and checks which state
 * they are in and which script methods their clip events call. A script on the same object records
 * each call it gets, so events and transitions can be read back in order after frames have run.
 * Tests that need a clock starting at zero for each case build their own engine; the rest use the
 * fixture's. Most time goes through the engine's frames, and only steps longer than it allows go
 * straight to the animator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Script.h"
#include "platform/scene/Template.h"

namespace {

const std::filesystem::path kMedia = std::filesystem::path(HOMESTEAD_TEST_DATA) / "media";

// Clip events find their receiver by name through the ENG_METHODS table, so a method must be
// listed there to be called. The vectors keep both the order and the number of calls, which a flag
// or a counter would lose.
class DoorScript : public eng::Script {
    ENG_SCRIPT(DoorScript, eng::Script)
public:
    std::vector<std::string> calls;
    std::vector<int> loopArgs;
    void Start() override { calls.push_back("Start"); }
    void KaiOK() { calls.push_back("KaiOK"); }
    void Loop(int n) { loopArgs.push_back(n); }
    ENG_METHODS(KaiOK, Loop)
};

struct AnimatorFixture : ::testing::Test {
    // Members are built in the order they are declared: the engine must exist before its scene can
    // make the door, and the door before the script can be added to it.
    TestEngine t{kMedia};
    eng::Object* door = t.scene().CreateObject("Door");
    DoorScript* script = door->AddComponent<DoorScript>();
    // Each call adds one more animator to the same door, so a test calls it once.
    eng::Animator* Animate(const char* controller) {
        auto* a = door->AddComponent<eng::Animator>();
        a->SetController(controller);
        return a;
    }
};

TEST_F(AnimatorFixture, TriggerStartsTheClipWhoseEndEventFiresOnceThenExitTimeMovesOn) {
    auto* a = Animate("Animator/Door");
    t->RunFrames(3);
    EXPECT_TRUE(a->IsInState("Shut"));

    a->SetTrigger("Open");
    t->Frame(1.0f / 30);
    EXPECT_TRUE(a->IsInState("Opening"));
    EXPECT_FALSE(a->GetBool("Open")) << "the transition uses the trigger up";

    // With the frame above, the clip has run for at most about 0.43 s of its 0.5 s, so it is still
    // in Opening. The next 0.2 s carries it past the end, which fires the end event and lets the
    // exit-time transition leave.
    t->RunSeconds(0.4);
    EXPECT_TRUE(a->IsInState("Opening"));
    EXPECT_EQ(script->calls, (std::vector<std::string>{"Start"}));  // the script's own Start
    t->RunSeconds(0.2);
    EXPECT_TRUE(a->IsInState("Open"));
    // The clip's start event reaches no method table entry ("Start" is a hook, not listed).
    EXPECT_TRUE(eng::Log::Contains("Animation event Start on Door has no receiver"));
    EXPECT_EQ(script->calls, (std::vector<std::string>{"Start", "KaiOK"}));
    t->RunSeconds(1);
    EXPECT_EQ(std::count(script->calls.begin(), script->calls.end(), "KaiOK"), 1);
}

TEST_F(AnimatorFixture, LoopEndEventFiresOncePerPassEvenWhenFramesOvershoot) {
    // The passes are the whole 0.25 s lengths in frame times frames: 31 frames of 1/30 s make 1.03
    // s and hold 4, and 4 steps of 0.6 s make 2.4 s and hold 9. One 0.6 s step crosses the clip's
    // end two or three times, so a single step must be able to fire the event more than once.
    struct Case {
        float frame;
        int frames;
        size_t passes;
        bool direct;  // past the engine's longest frame: step the animator itself
    };
    // A 0.25 s looping clip with its event at the very end.
    const Case cases[] = {
        {1.0f / 30, 31, 4, false}, {0.1f, 11, 4, false}, {0.25f, 8, 8, false}, {0.6f, 4, 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        TestEngine fresh{kMedia};
        auto* o = fresh.scene().CreateObject("Door");
        auto* s = o->AddComponent<DoorScript>();
        auto* a = o->AddComponent<eng::Animator>();
        a->SetController("Animator/Door");
        ASSERT_TRUE(a->Play("Open"));
        for (int i = 0; i < c.frames; ++i) c.direct ? a->Advance(c.frame) : fresh->Frame(c.frame);
        // Comparing whole vectors checks the number of calls and the event's argument, 7,
        // together.
        EXPECT_EQ(s->loopArgs, std::vector<int>(c.passes, 7));
        EXPECT_TRUE(a->IsInState("Open"));
    }
}

// Frame times are floats, so 25 frames of 0.02 s add up to a hair under the 0.5 s clip: the
// exit-time transition must not leave before the clock has reached the end event.
TEST_F(AnimatorFixture, EndEventOfAClipThatDoesNotLoopFiresBeforeItsExitTimeLeavesIt) {
    for (float frame : {1.0f / 30, 1.0f / 45, 1.0f / 60, 0.02f, 0.1f, 0.25f}) {
        SCOPED_TRACE(frame);
        TestEngine fresh{kMedia};
        auto* o = fresh.scene().CreateObject("Door");
        auto* s = o->AddComponent<DoorScript>();
        auto* a = o->AddComponent<eng::Animator>();
        a->SetController("Animator/Door");
        ASSERT_TRUE(a->Play("Opening"));
        // The limit of 100 frames ends the loop if the state is never left. Even at 1/60 s that is
        // 1.67 s, over three times the clip's length.
        for (int i = 0; i < 100 && a->IsInState("Opening"); ++i) fresh->Frame(frame);
        EXPECT_TRUE(a->IsInState("Open"));
        EXPECT_EQ(std::count(s->calls.begin(), s->calls.end(), "KaiOK"), 1);
    }
}

// Each row names the state its parameter should lead to. The IfNot row sets nothing, so an
// untouched bool has to count as false; setting B to true closes that transition and leaves the
// animator in Idle.
TEST_F(AnimatorFixture, ConditionModesChooseTheirTransition) {
    struct Case {
        const char* expect;
        void (*set)(eng::Animator&);
    };
    const Case cases[] = {
        {"Greater", [](eng::Animator& a) { a.SetFloat("F", 1); }},
        {"Less", [](eng::Animator& a) { a.SetFloat("F", -1); }},
        {"Equals", [](eng::Animator& a) { a.SetInteger("I", 3); }},
        {"NotEquals", [](eng::Animator& a) { a.SetInteger("I", 2); }},
        {"IfNot", [](eng::Animator&) {}},
        {"Idle", [](eng::Animator& a) { a.SetBool("B", true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        auto* o = t.scene().CreateObject("Probe");
        auto* a = o->AddComponent<eng::Animator>();
        // The parameter is set before there is a controller, so the animator must keep such values
        // when SetController loads the states.
        c.set(*a);
        a->SetController("Animator/Modes");
        t->Frame(1.0f / 30);
        EXPECT_EQ(a->currentStateName(), c.expect);
    }
}

TEST_F(AnimatorFixture, TemplateNamesTheControllerAndBadOnesLeaveNoStates) {
    std::string error;
    auto tpl = eng::Template::Parse(
        R"({"name": "Train", "scripts": [{"type": "Animator", "controller": "Animator/Door"}],
            "children": [{"name": "Broken", "scripts": [{"type": "Animator", "controller": "Animator/None"}]}]})",
        "Train", &error);
    ASSERT_TRUE(tpl) << error;
    auto* train = tpl->Instantiate(t.scene(), t->resources());
    auto* a = train->GetComponent<eng::Animator>();
    ASSERT_TRUE(a->hasController());
    // The starting state is entered while the template is instantiated; no frame has run yet.
    EXPECT_EQ(a->currentStateName(), "Shut");
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.0f);
    EXPECT_TRUE(eng::Log::Contains("transition Open -> Nowhere names a state it does not have"));

    auto* broken = train->Find("Broken")->GetComponent<eng::Animator>();
    // A controller that cannot be loaded leaves an animator without states, yet it must stay
    // usable: Play reports false, parameters are still stored, and running frames does no harm.
    EXPECT_FALSE(broken->hasController());
    EXPECT_FALSE(broken->Play("Shut"));
    broken->SetBool("Ride", true);
    EXPECT_TRUE(broken->GetBool("Ride"));
    t->RunFrames(2);
    EXPECT_EQ(broken->currentStateName(), "");
}

}  // namespace
