// The moving scenery in the home: the sun's day cycle with its light, sky and toast, the lamps
// and the pulsing light, the clouds, the back-and-forth movers, bobbing, the rope, the effect
// that clears itself, the flag and the plane helpers.
#include <cmath>
#include <limits>

#include "platform/TestEngine.h"
#include "platform/core/Notice.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "world/EffOver.h"
#include "world/FuYunMove.h"
#include "world/LiMove.h"
#include "world/LightMove.h"
#include "world/MathTool.h"
#include "world/Rope.h"
#include "world/Rulemovement.h"
#include "world/Szoff.h"
#include "world/WorldFixture.h"
#include "world/WuGuiMove.h"
#include "world/YunCeng.h"
#include "world/sunMove.h"

namespace {

// Exercises the moving scenery of the home, most of it inside the real scene that SetUp enters.
// Time is driven in two ways: running the engine for some seconds, which lets whole cycles play,
// or setting a time by hand and calling FixedUpdate on one component, which gives a single exact
// step. The sun's time of day, sunMove::sky, is the shared clock, and the lamps take their
// brightness from it. Movers, rope and pulse are built within their own tests, and the MathTool
// test at the end needs no home at all.
class AmbientScenery : public WorldFixture {
protected:
    // The base set-up must come first, and the home must be entered before the light is read,
    // because entering it switches the light on. A failed ASSERT here keeps the test body from
    // running, so tests may use both pointers unchecked.
    void SetUp() override {
        WorldFixture::SetUp();
        StartNewGame();
        EnterMain();
        eng::Object* sunObject = Tables().sun.get();
        ASSERT_NE(sunObject, nullptr) << "the start-up scene's sun is the sun of every scene";
        sun = sunObject->GetComponent<sunMove>();
        light = sunObject->GetComponent<eng::Light>();
        ASSERT_NE(sun, nullptr);
        ASSERT_NE(light, nullptr);
    }

    // Counts each matching line still in the notice list, so a test that wants its own total
    // clears the list first.
    int NewDayToasts() const {
        int n = 0;
        for (const eng::NoticeLine& line : eng::Notice::All())
            if (line.kind == "toast" && line.text == "A new day begins") ++n;
        return n;
    }
    // The ambient colours in these tests are greys, so one channel stands for the whole colour.
    float Sky() const { return eng::RenderSettings::Of(*engine).ambientSkyColor.x; }
    // One fixed step of the cycle, from time of day `s`.
    void StepFrom(float s) {
        // The step itself adds 0.02 s, so the results belong to s + 0.02.
        sun->sky = s;
        sun->FixedUpdate();
    }

    // Borrowed from the sun object, which survives a scene load; the fixture never deletes them.
    sunMove* sun = nullptr;
    eng::Light* light = nullptr;
};

}  // namespace

TEST_F(AmbientScenery, TheSunOfStartUpLightsTheHomeAndItsCycleWaitsForTheButton) {
    EXPECT_EQ(Tables().sun->name(), "Directional light");
    EXPECT_TRUE(light->enabled()) << "the home's start switches the sun's light on";
    EXPECT_TRUE(light->directional());
    EXPECT_EQ(engine->scene().Find("Sun"), nullptr) << "the home has no sun of its own";
    EXPECT_FALSE(sun->isOperation);
    // Five seconds without a press must leave the time of day at its start.
    engine->RunSeconds(5);
    EXPECT_FLOAT_EQ(sun->sky, 0);
}

TEST_F(AmbientScenery, ADayIsFullLightDuskANightOfGreySkyAndDawn) {
    sun->isOperation = true;
    struct Case {
        float s;
        float intensity;
        float sky;  // the grey of the ambient sky after the step; -1: as before
    };
    // The expected day lasts 360 s: full light to 192, light fading to 216, sky darkening from 1
    // to 0.2 by 240, night to 312, sky brightening to 336, then light returning. Values use the
    // time after the step: from 204 it is 204.02, so the light is (216 - 204.02) / 24 = 11.98 /
    // 24, about 0.499. From 228 the sky is 1 - 0.8 * 12.02 / 24, about 0.599.
    const Case cases[] = {
        {0, 1, -1},
        {192, 1, -1},
        {192.02f, 1 - 0.02f / 24 - 0.02f / 24, -1},
        {204, 11.98f / 24, -1},
        {228, 0, 1 - 0.8f * 12.02f / 24},
        {250, 0, 0.2f},
        {312, 0, 0.2f + 0.8f * 0.02f / 24},
        {324, 0, 0.2f + 0.8f * 12.02f / 24},
        {348, 12.02f / 24, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        // A middle grey that the step would overwrite if it touched the sky; cases marked -1
        // expect to find it unchanged.
        eng::RenderSettings::Of(*engine).ambientSkyColor = {0.5f, 0.5f, 0.5f, 1};
        StepFrom(c.s);
        EXPECT_NEAR(light->intensity, c.intensity, 1e-4f);
        // The sun keeps its own copy of the brightness in end, which must agree with the light.
        EXPECT_NEAR(sun->end, c.intensity, 1e-4f);
        EXPECT_NEAR(Sky(), c.sky < 0 ? 0.5f : c.sky, 1e-4f);
        EXPECT_NEAR(sun->sky, c.s + 0.02f, 1e-4f);
    }
    // 192 exactly is still full day; the dusk begins with the next step.
    StepFrom(192);
    EXPECT_FLOAT_EQ(light->intensity, 1);
    sun->FixedUpdate();
    EXPECT_LT(light->intensity, 1);
}

TEST_F(AmbientScenery, EachCompletedDayShowsOneToastAndTheButtonStartsAndStopsTheCycle) {
    // Toasts from entering the home or from an earlier test must not enter the count.
    eng::Notice::Clear();
    // The press arrives as a message by name, so renaming Open would break this path although
    // direct calls still compile.
    engine->scene().Find("Directional light")->SendMessage("Open");
    EXPECT_TRUE(sun->isOperation);
    engine->RunSeconds(359);
    EXPECT_EQ(NewDayToasts(), 0);
    engine->RunSeconds(2);
    EXPECT_EQ(NewDayToasts(), 1) << "the first step after the day's 360 s";
    // The time wraps at the end of the day: after 361 s it stands near 1, not at 361.
    EXPECT_LT(sun->sky, 2);
    engine->RunSeconds(360);
    EXPECT_EQ(NewDayToasts(), 2);

    // 921 s in all is about 201 s into the third day, past 192, so the light has begun to fade and
    // Off has something to restore.
    engine->RunSeconds(200);  // into the dusk
    sun->Off();
    const float kept = sun->sky;
    EXPECT_FALSE(sun->isOperation);
    EXPECT_FLOAT_EQ(light->intensity, 1);
    engine->RunSeconds(3);
    EXPECT_FLOAT_EQ(sun->sky, kept) << "Off keeps the time of day";

    sun->Open();
    engine->RunSeconds(1);
    // Unlike Off, which keeps the time, pressing Open while the cycle runs also sends it back to
    // 0.
    sun->Open();  // a second press: off, at the start of the day, in full light
    EXPECT_FALSE(sun->isOperation);
    EXPECT_FLOAT_EQ(sun->sky, 0);
    EXPECT_FLOAT_EQ(light->intensity, 1);
}

TEST_F(AmbientScenery, ASceneLoadPausesTheCycleAndOnePressGoesOn) {
    sun->Open();
    engine->RunSeconds(10);
    UiManager::_Instance->InitLoadpanl("Main");
    // The limit of 200 frames keeps a load that never ends from hanging the test.
    for (int i = 0; i < 200 && engine->scenes().loading(); ++i) engine->RunFrames(1);
    engine->RunFrames(2);
    // The same address proves that the component was not recreated, which also keeps the fixture's
    // pointers valid for the checks below.
    ASSERT_EQ(Tables().sun->GetComponent<sunMove>(), sun) << "the sun lives on";
    EXPECT_FALSE(sun->enabled());
    const float paused = sun->sky;
    engine->RunSeconds(2);
    EXPECT_FLOAT_EQ(sun->sky, paused);
    sun->Open();  // isOperation is still set, but a paused cycle counts as off
    EXPECT_TRUE(sun->enabled());
    EXPECT_TRUE(sun->isOperation);
    engine->RunSeconds(2);
    // Two seconds of steps should add about 2; the margin of 0.1 allows for steps lost at the
    // edges.
    EXPECT_GT(sun->sky, paused + 1.9f);
}

TEST_F(AmbientScenery, LampsLightUpThroughTheNightOnly) {
    eng::Object* lampObject = engine->scene().Find("Lamp1/Light");
    ASSERT_NE(lampObject, nullptr);
    auto* lamp = lampObject->GetComponent<LiMove>();
    auto* lampLight = lampObject->GetComponent<eng::Light>();
    ASSERT_TRUE(lamp && lampLight);
    EXPECT_TRUE(lamp->isOperation) << "the street's lamps follow the sun";
    EXPECT_FALSE(lampLight->directional());
    struct Case {
        float sky;
        float before, after;
    };
    // Between 216 and 240 the lamp rises to 4, and between 312 and 336 it falls again: at 228 it
    // has 4 * 12 / 24 = 2, at 330 it has 4 * 6 / 24 = 1. At 216, at 336 and by day the step leaves
    // the brightness alone, which is why 0.7 stays 0.7 and does not become 0.
    const Case cases[] = {{216, 0.7f, 0.7f}, {336, 0.7f, 0.7f}, {100, 0.7f, 0.7f},
                          {228, 0, 2},       {300, 0, 4},       {330, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sky);
        sun->sky = c.sky;
        lampLight->intensity = c.before;
        // Only the lamp is stepped; the sun's time stays exactly where the case put it.
        lamp->FixedUpdate();
        EXPECT_NEAR(lampLight->intensity, c.after, 1e-4f);
    }
    lamp->Open();  // on: off and dark
    EXPECT_FALSE(lamp->isOperation);
    EXPECT_FLOAT_EQ(lampLight->intensity, 0);
    // The middle of the night would give 4 if the lamp were on, so a 0 shows that the switch is
    // obeyed.
    sun->sky = 300;
    lamp->FixedUpdate();
    EXPECT_FLOAT_EQ(lampLight->intensity, 0);
    lamp->Open();
    EXPECT_TRUE(lamp->isOperation);
}

TEST_F(AmbientScenery, APulseFromDarkRisesByAFifthEveryTenSecondsAndTurnsAt1_6) {
    eng::Object* o = engine->scene().CreateObject("Pulse");
    auto* l = o->AddComponent<eng::Light>();
    l->kind = "point";
    l->intensity = 0;
    auto* pulse = o->AddComponent<LightMove>();
    // This frame must pass before iskai is set and before the intensity is read, or the pulse
    // would not yet have its starting values.
    engine->RunFrames(1);  // its start takes the light's state
    pulse->iskai = true;
    double now = 0;
    // Takes a time counted from the start of the pulse and runs just the difference, so the checks
    // read as a timeline.
    auto at = [&](double t) {
        engine->RunSeconds(t - now);
        now = t;
    };
    at(9.9);
    EXPECT_FLOAT_EQ(l->intensity, 0);
    at(15);
    EXPECT_NEAR(l->intensity, 0.2f, 1e-5f) << "its first 10 s";
    // Steps at 10, 20 and so on to 80 s make eight rises of 0.2, which is 1.6.
    at(85);
    EXPECT_NEAR(l->intensity, 1.6f, 1e-5f);
    EXPECT_LE(pulse->str, 0) << "still rising until its next step finds it at the top";
    // The step at 90 s only turns the direction and leaves the light at 1.6; the first fall comes
    // at 100 s.
    at(95);
    EXPECT_NEAR(pulse->str, 1.6f, 1e-5f) << "turned to falling";
    EXPECT_NEAR(l->intensity, 1.6f, 1e-5f);
    at(105);
    EXPECT_NEAR(l->intensity, 1.4f, 1e-5f);
    at(300);
    EXPECT_GE(l->intensity, 0) << "never darker than off";
}

TEST_F(AmbientScenery, EachCloudStartsOneSuccessorAndOverClearsTheLayer) {
    eng::Object* layerObject = engine->scene().Find("Yun");
    ASSERT_NE(layerObject, nullptr);
    auto* layer = layerObject->GetComponent<YunCeng>();
    EXPECT_EQ(UiManager::_Instance->Yun.get(), layerObject);
    engine->RunSeconds(1);  // past the clip's own start of the stream
    // Removes whatever the clip has already started, so the count below begins at none. The frame
    // after it lets the removal take effect.
    layer->Over();
    engine->RunFrames(1);
    ASSERT_EQ(layerObject->childCount(), 0u);
    layer->Over();  // with none: nothing
    layer->Init();
    engine->RunFrames(1);
    ASSERT_EQ(layerObject->childCount(), 1u);
    EXPECT_EQ(layerObject->child(0)->name(), "Yc");
    // The first flies 100 units to the middle point (10 s), starting the second 100 units
    // behind the layer; it reaches the end 175 units on (27.5 s), the second the middle at 30 s.
    struct Check {
        double at;
        size_t clouds;
    };
    double now = 0;
    // The times sit on either side of each event: the second cloud at 10 s, the end of the first
    // at 27.5 s, and the third at 30 s, when the second has flown 200 units at 10 units a second.
    for (const Check& c :
         {Check{9.5, 1}, Check{10.5, 2}, Check{27, 2}, Check{29, 1}, Check{31, 2}}) {
        engine->RunSeconds(c.at - now);
        now = c.at;
        EXPECT_EQ(layerObject->childCount(), c.clouds) << "at " << c.at << " s";
    }
    layer->Over();
    engine->RunFrames(1);
    EXPECT_EQ(layerObject->childCount(), 0u);
}

TEST_F(AmbientScenery, TheLayersClipStartsTheFirstCloud) {
    // Neither Init nor Over is called here, so the cloud can come only from the layer's own clip.
    engine->RunSeconds(1);
    EXPECT_EQ(engine->scene().Find("Yun")->childCount(), 1u);
}

TEST_F(AmbientScenery, TheTurtleAndTheCrateTurnPastTheirEnds) {
    struct Case {
        const char* name;
        int axis;
        bool faces;
    };
    for (const Case& c : {Case{"turtle", 2, true}, Case{"crate", 0, false}}) {
        SCOPED_TRACE(c.name);
        eng::Object* o = engine->scene().CreateObject(c.name);
        o->SetPosition({50, 2, 50});
        o->AddComponent<eng::Rigidbody>();
        // The cast gives both branches of the conditional a common type, since pointers to two
        // sibling classes have none.
        ShuttleMover* m = c.axis == 2 ? static_cast<ShuttleMover*>(o->AddComponent<WuGuiMove>())
                                      : o->AddComponent<FuYunMove>();
        engine->RunFrames(1);
        // The far end is set in the first frame, 10 units beyond the starting place at 50.
        EXPECT_FLOAT_EQ(m->End[c.axis], 60);
        EXPECT_FLOAT_EQ(m->Op[c.axis], 40);
        // Starting values outside the range on the wrong side, so the first position read replaces
        // both.
        float far = 0, near = 100;
        bool turnedOut = false;
        for (int i = 0; i < 6000; ++i) {  // 120 s: out, back past the near end, out again
            engine->Frame(0.02f);
            const float v = o->position()[c.axis];
            far = std::max(far, v);
            near = std::min(near, v);
            // Makes the facing check run once, at the first frame that qualifies.
            if (!m->Fx && !turnedOut) {
                turnedOut = true;
                if (c.faces) {
                    EXPECT_NEAR(o->forward()[c.axis], 1, 1e-4f) << "facing the far end";
                }
            }
        }
        // The mover turns after it has passed an end, so it must overshoot, but by less than 0.1.
        EXPECT_GT(far, 60);
        EXPECT_LT(far, 60.1f);
        EXPECT_LT(near, 40);
        EXPECT_GT(near, 39.9f);
        if (!c.faces) {
            EXPECT_FLOAT_EQ(o->localEulerAngles().y, 0) << "the crate never turns";
        }
    }
}

TEST_F(AmbientScenery, BobbingRunsUpAndBackAndTheRopeIsHingedLinkToLink) {
    // Each row is time, length and expected value. The wave repeats after twice the length: 1.5
    // over 1 is on its way back at 2 - 1.5 = 0.5, and 3 over 0.5 has finished three rounds. A
    // length of 0 must give 0, not a division by zero.
    const float cases[][3] = {{0, 1, 0}, {0.5f, 1, 0.5f}, {1, 1, 1},    {1.5f, 1, 0.5f},
                              {2, 1, 0}, {2.5f, 1, 0.5f}, {3, 0.5f, 0}, {0.7f, 0, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(Rulemovement::PingPong(c[0], c[1]), c[2], 1e-5f) << c[0] << " over " << c[1];

    eng::Object* buoy = engine->scene().CreateObject("Buoy");
    buoy->SetPosition({10, 2, 10});
    auto* bob = buoy->AddComponent<Rulemovement>();
    // A zero length holds that axis still, so x must stay at 10 while y moves between 2 and 2.3,
    // upward from the starting height and never below it.
    bob->x_length = 0;
    bob->y_length = 0.3f;
    bob->y_speed = 0.3f;
    engine->RunFrames(1);
    for (int i = 0; i < 200; ++i) {
        engine->Frame(0.05f);
        const glm::vec3 at = buoy->position();
        ASSERT_FLOAT_EQ(at.x, 10);
        ASSERT_GE(at.y, 2 - 1e-5f);
        ASSERT_LE(at.y, 2.3f + 1e-5f);
    }

    eng::Object* rope = eng::Instantiate("Obj/StaticObj/Rope");
    ASSERT_NE(rope, nullptr);
    engine->RunFrames(1);
    auto* root = rope->GetComponent<Rope>();
    ASSERT_TRUE(root->RBody);
    // The root is kinematic so that the rope has a fixed point to hang from; otherwise the whole
    // chain would fall.
    EXPECT_TRUE(root->RBody->isKinematic);
    // With fewer than two links the joint from one link to another would go untested.
    ASSERT_GE(rope->childCount(), 2u);
    const eng::Rigidbody* previous = root->RBody.get();
    for (const auto& link : rope->children()) {
        auto* hinge = link->GetComponent<eng::HingeJoint>();
        ASSERT_NE(hinge, nullptr) << link->name();
        EXPECT_EQ(hinge->connectedBody.get(), previous) << link->name();
        EXPECT_TRUE(hinge->useSpring);
        EXPECT_TRUE(hinge->enableCollision);
        // The next link must be hinged to this one, so the order of the children is the order of
        // the chain.
        previous = link->GetComponent<eng::Rigidbody>();
    }
}

TEST_F(AmbientScenery, ACannonBallsPuffClearsItselfAndTheFlagNamedZyStays) {
    eng::Object* ball = eng::Instantiate("Obj/Npc/PaoD001");
    ASSERT_NE(ball, nullptr);
    eng::Object* puff = ball->Find("Puff");
    ASSERT_NE(puff, nullptr);
    ASSERT_NE(puff->GetComponent<EffOver>(), nullptr);
    // A reference that turns false when the object is destroyed; the plain pointer could not be
    // tested after that.
    eng::Ref<eng::Object> watched = puff;
    engine->RunSeconds(1.4);
    EXPECT_TRUE(watched);
    // 1.4 + 0.3 = 1.7 s, just past the life of 1.5 s.
    engine->RunSeconds(0.3);
    EXPECT_FALSE(watched) << "gone once its 1.5 s ran out";

    for (const char* name : {"Zy", "Flag"}) {
        eng::Object* flag = engine->scene().CreateObject(name);
        // The same call is made on both objects, so the name alone decides which one stays active.
        flag->AddComponent<Szoff>()->Off();
        EXPECT_EQ(flag->activeSelf(), std::string(name) == "Zy") << name;
    }
}

TEST(MathTool, FacingAndPlaneDistances) {
    TestEngine t;
    eng::Object* o = t.scene().CreateObject("Figure");
    struct Case {
        float y;
        bool right;
    };
    // Of these angles only 0 counts as facing right; a turn of 30 degrees to either side already
    // does not.
    for (const Case& c : {Case{0, true}, Case{30, false}, Case{180, false}, Case{-30, false}}) {
        o->SetLocalEulerAngles({0, c.y, 0});
        EXPECT_EQ(MathTool::IsFacingRight(*o), c.right) << c.y;
    }
    MathTool::FacingLeft(*o);
    EXPECT_FALSE(MathTool::IsFacingRight(*o));
    MathTool::FacingRight(*o);
    EXPECT_TRUE(MathTool::IsFacingRight(*o));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Ordered comparisons with NaN are false, so turning the facing test round to its opposite
    // form could silently change this answer.
    o->SetLocalRotation(glm::quat(nan, nan, nan, nan));
    EXPECT_TRUE(MathTool::IsFacingRight(*o)) << "an angle that is not a number";

    eng::Object* a = t.scene().CreateObject("A");
    eng::Object* b = t.scene().CreateObject("B");
    a->SetPosition({1, 5, 2});
    b->SetPosition({4, -3, 6});
    // The height is ignored: (4 - 1, 6 - 2) = (3, 4), whose length is 5, although the two objects
    // are 8 apart in y.
    EXPECT_EQ(MathTool::GetDirection(*a, *b), glm::vec2(3, 4));
    EXPECT_FLOAT_EQ(MathTool::GetDistance(*a, *b), 5);
    EXPECT_EQ(MathTool::GetVector2({7, 8, 9}), glm::vec2(7, 9));
}
