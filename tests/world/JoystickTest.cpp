// The on-screen stick: the handle's reach, the value it sends and its release.
#include <gtest/gtest.h>

#include <vector>

#include "platform/TestEngine.h"
#include "platform/ui/PointerEvent.h"
#include "world/Joystick.h"

namespace {

// Drives the on-screen stick with hand-made pointer events and collects every value it sends. The
// widget, background and handle are parented before the Joystick is added, so the component finds
// its parts in place. Pointer events move the parts at once, while values are sent as frames run,
// so each case runs a frame before reading them.
class Stick : public ::testing::Test {
protected:
    TestEngine world;
    Joystick* stick = nullptr;
    std::vector<glm::vec2> sent;

    void SetUp() override {
        eng::Object* widget = world.scene().CreateObject("Joystick");
        eng::Object* bg = world.scene().CreateObject("BackGround");
        bg->SetParent(widget, false);
        world.scene().CreateObject("Handle")->SetParent(bg, false);
        stick = widget->AddComponent<Joystick>();
        stick->OnValueChanged.AddListener([this](glm::vec2 v) { sent.push_back(v); });
    }
    static eng::PointerEvent At(glm::vec2 p) {
        eng::PointerEvent e;
        e.position = p;
        return e;
    }
};

}  // namespace

TEST_F(Stick, TheHandleStopsAtItsRadiusAndTheValueAtLengthOne) {
    stick->OnPointerDown(At({300, 200}));
    EXPECT_EQ(glm::vec2(stick->backGround->position()), glm::vec2(300, 200));
    EXPECT_TRUE(stick->IsDraging());
    stick->OnDrag(At({300 + 150, 200 + 200}));  // 250 away
    // The offset (150, 200) is 250 long and is cut to the radius of 100: (150, 200) x 100 / 250 =
    // (60, 80).
    EXPECT_LT(glm::distance(glm::vec2(stick->handle->localPosition()), glm::vec2(60, 80)), 1e-4f);
    world->RunFrames(1);
    ASSERT_FALSE(sent.empty());
    EXPECT_NEAR(glm::length(sent.back()), 1.0f, 1e-5f);
    EXPECT_LT(glm::distance(sent.back(), glm::vec2(0.6f, 0.8f)), 1e-5f);
}

TEST_F(Stick, ReleaseResetsWithNoPlayerFigureAndSendsNoZero) {
    stick->OnPointerDown(At({300, 200}));
    stick->OnDrag(At({340, 200}));
    world->RunFrames(1);
    const size_t count = sent.size();
    stick->OnPointerUp(At({340, 200}));  // no hub, no figure: the stick still lets go
    EXPECT_FALSE(stick->IsDraging());
    EXPECT_EQ(stick->backGround->localPosition(), glm::vec3(0));
    EXPECT_EQ(stick->handle->localPosition(), glm::vec3(0));
    world->RunFrames(3);
    // The last value stays 40 / 100 = 0.4, so a listener cannot learn of the release from a zero.
    EXPECT_EQ(sent.size(), count);
    EXPECT_EQ(sent.back(), glm::vec2(0.4f, 0));
}
