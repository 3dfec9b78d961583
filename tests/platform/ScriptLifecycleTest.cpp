/*
 * Follows a script from AddComponent to destruction and checks the order of its hooks, then checks
 * how often updates run at different frame rates. Recorder writes its one-time hooks to the global
 * gEvents and counts Update and FixedUpdate in its own members, so the log stays short however
 * many frames run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/core/Time.h"
#include "platform/scene/Script.h"

namespace {

std::vector<std::string> gEvents;

class Recorder : public eng::Script {
    ENG_SCRIPT(Recorder, eng::Script)
    std::string id = "r";
    void Awake() override { gEvents.push_back(id + ".Awake"); }
    void OnEnable() override { gEvents.push_back(id + ".OnEnable"); }
    void Start() override { gEvents.push_back(id + ".Start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { gEvents.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(id + ".OnDestroy"); }
    int updates = 0;
    int fixedUpdates = 0;
};

class Thrower : public eng::Script {
    ENG_SCRIPT(Thrower, eng::Script)
    void Update() override { throw std::runtime_error("boom"); }
};

}  // namespace

TEST(ScriptLifecycle, HooksRunInOrderAndDestructionIsDeferred) {
    TestEngine t;
    // gEvents outlives each test, so a test that compares it must clear it first.
    gEvents.clear();
    eng::Object* o = t.scene().CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, while Start waits for the first frame.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    t->RunFrames(1);
    EXPECT_EQ(gEvents.back(), "r.Start");
    EXPECT_EQ(r->updates, 1);

    o->SetActive(false);
    t->RunFrames(2);
    EXPECT_EQ(r->updates, 1) << "an inactive object is not updated";
    o->SetActive(true);
    t->RunFrames(1);
    EXPECT_EQ(r->updates, 2);

    // Refs notice when their target is gone. The raw pointers o and r must not be used after the
    // frame that destroys the object.
    eng::Ref<eng::Object> ref(o);
    eng::Ref<Recorder> scriptRef(r);
    eng::Destroy(o);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    t->RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(scriptRef);
    EXPECT_EQ(gEvents.back(), "r.OnDestroy");
    EXPECT_EQ(t.scene().ObjectCount(), 0u);
}

TEST(ScriptLifecycle, ChildrenFollowTheParentsActiveState) {
    TestEngine t;
    eng::Object* parent = t.scene().CreateObject("P");
    eng::Object* child = t.scene().CreateObject("C", parent);
    auto* r = child->AddComponent<Recorder>();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child keeps its own switch on. Only the parent's state makes it inactive, so it comes
    // back with the parent.
    EXPECT_TRUE(child->activeSelf());
    t->RunFrames(1);
    EXPECT_EQ(r->updates, 0);
    EXPECT_FALSE(r->started()) << "Start waits until the script is live";
    parent->SetActive(true);
    t->RunFrames(1);
    EXPECT_TRUE(r->started());
}

TEST(ScriptLifecycle, AnExceptionEndsOnlyThatCallback) {
    TestEngine t;
    // Thrower is created first and throws in every frame, yet the other script must still get all
    // three updates.
    t.scene().CreateObject("Bad")->AddComponent<Thrower>();
    auto* r = t.scene().CreateObject("Good")->AddComponent<Recorder>();
    t->RunFrames(3);
    EXPECT_EQ(r->updates, 3);
    EXPECT_TRUE(eng::Log::Contains("Exception in Thrower: boom"));
}

TEST(FrameLoop, FixedStepsFollowGameTimeAtEveryFrameRate) {
    for (int fps : {30, 45, 60}) {
        TestEngine t;
        t->SetTargetFrameRate(fps);
        auto* r = t.scene().CreateObject("A")->AddComponent<Recorder>();
        t->RunSeconds(2.0);
        // Two seconds of steps of 0.02 make 100, with one step of slack for rounding. At 45 fps a
        // frame lasts about 0.022 seconds, so some frames must run two steps.
        EXPECT_NEAR(r->fixedUpdates, 100, 1) << fps << " fps";
        EXPECT_EQ(r->updates, fps * 2) << fps << " fps";
        EXPECT_NEAR(eng::Time::time(), 2.0, 1e-6);
    }
}

TEST(FrameLoop, ALongStallIsClampedAndOtherRatesMeanThirty) {
    TestEngine t;
    auto* r = t.scene().CreateObject("A")->AddComponent<Recorder>();
    t->Frame(5.0f);
    // Unclamped, 5 seconds would mean 250 fixed steps in one frame. The limit allows only those
    // that fit into kMaxFrameTime, plus one.
    EXPECT_LE(r->fixedUpdates, int(eng::Engine::kMaxFrameTime / 0.02f) + 1);
    // 50 is not among the accepted rates, so the engine falls back to 30.
    t->SetTargetFrameRate(50);
    EXPECT_EQ(t->targetFrameRate(), 30);
}
