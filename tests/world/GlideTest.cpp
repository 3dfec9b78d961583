// The main camera's glide and turn end on their targets instead of passing them.
#include <gtest/gtest.h>

#include "../platform/TestEngine.h"
#include "platform/core/Engine.h"
#include "world/ScaleAndMove.h"

TEST(Glide, EndsOnTheTargetOnceTheRestIsWithinOneStep) {
    TestEngine t;
    auto* camera = t.scene().CreateObject("Main Camera")->AddComponent<ScaleAndMove>();
    camera->istrue = true;
    // 0.02 units a frame from 0.15 away: frames leave 0.13, 0.11, 0.09 (below 0.1: done).
    camera->destination = {0.15f, 0, 0};
    camera->speedplot = 1;
    camera->isPlot = true;
    for (int i = 0; i < 3; ++i) camera->Step(0.02f);
    EXPECT_FALSE(camera->isPlot);
    EXPECT_NEAR(camera->gameObject()->position().x, 0.06f, 1e-4);
    // A step longer than twice the distance used to swing past; now it lands on the target.
    camera->gameObject()->SetPosition({0, 0, 0});
    camera->destination = {0.5f, 0, 0};
    camera->speedplot = 100;
    camera->isPlot = true;
    camera->Step(0.02f);
    EXPECT_FALSE(camera->isPlot);
    EXPECT_FLOAT_EQ(camera->gameObject()->position().x, 0.5f);
    // A turn of 30 degrees at 7 a frame: four steps and then the rest, never past 30.
    camera->Rotdestination = {0, 30, 0};
    camera->Rotspeedplot = 7;
    camera->RotisPlot = true;
    int frames = 0;
    while (camera->RotisPlot && frames < 100) camera->Step(0.02f), ++frames;
    EXPECT_EQ(frames, 5);
    EXPECT_NEAR(camera->gameObject()->eulerAngles().y, 30.0f, 1e-3);
}

// Turns whose target the old turn about the target's own axis never met: each ends on the target
// within one step of it, however it starts.
TEST(Glide, ATurnTowardATargetOffItsAxisEndsOnTheTarget) {
    struct Case {
        glm::vec3 start, target;
        float speed;
    };
    const Case cases[] = {
        {{0, 0, 50}, {30, 40, 0}, 3},
        {{0, 0, 0}, {10, 170, 20}, 5},
        {{80, 0, 0}, {-45, 0, 0}, 0.5f},
        {{0, 0, 0}, {0, 0, 0}, 2},
    };
    TestEngine t;
    auto* camera = t.scene().CreateObject("Main Camera")->AddComponent<ScaleAndMove>();
    camera->istrue = true;
    for (const Case& c : cases) {
        camera->gameObject()->SetRotation(eng::QuatFromEuler(c.start));
        camera->Rotdestination = c.target;
        camera->Rotspeedplot = c.speed;
        camera->RotisPlot = true;
        int frames = 0;
        while (camera->RotisPlot && frames < 5000) camera->Step(0.02f), ++frames;
        EXPECT_FALSE(camera->RotisPlot) << c.target.x << "," << c.target.y << "," << c.target.z;
        EXPECT_LE(frames, int(180 / c.speed) + 1);
        const glm::quat target = eng::QuatFromEuler(c.target);
        EXPECT_NEAR(std::abs(glm::dot(camera->gameObject()->rotation(), target)), 1.0f, 1e-5);
    }
}
