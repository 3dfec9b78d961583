// The world as the window draws it, on the off-screen software renderer: shapes in front of
// the main camera appear, nearer shapes cover farther ones whatever order they were made in,
// and what is behind the camera is not drawn.
#include <gtest/gtest.h>

#include "platform/TestEngine.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shape.h"
#include "platform/sdl/OffscreenTarget.h"

namespace {

constexpr int kW = 320, kH = 180;

eng::Object* AddCamera(eng::Scene& scene) {
    eng::Object* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    return cam;
}

eng::Shape* AddBox(eng::Scene& scene, const char* name, glm::vec3 at, float size, glm::vec3 rgb) {
    eng::Object* o = scene.CreateObject(name);
    o->SetPosition(at);
    auto* s = o->AddComponent<eng::Shape>();
    s->sizeX = s->sizeY = s->sizeZ = size;
    s->r = rgb.x, s->g = rgb.y, s->b = rgb.z;
    return s;
}

bool RedDominant(std::array<uint8_t, 4> p) {
    return p[0] > 100 && p[0] > 2 * p[1] && p[0] > 2 * p[2];
}
bool BlueDominant(std::array<uint8_t, 4> p) {
    return p[2] > 100 && p[2] > 2 * p[0] && p[2] > 2 * p[1];
}

TEST(WorldPicture, NearerShapesCoverFartherOnesInEitherCreationOrder) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near box made first" : "far box made first");
        TestEngine t;
        AddCamera(t.scene());
        auto addNear = [&] { AddBox(t.scene(), "Near", {0, 0, 0}, 2, {0.9f, 0.1f, 0.1f}); };
        auto addFar = [&] { AddBox(t.scene(), "Far", {0, 0, 10}, 12, {0.1f, 0.1f, 0.9f}); };
        if (nearFirst)
            addNear(), addFar();
        else
            addFar(), addNear();
        eng::OffscreenTarget target(kW, kH);
        target.Draw(*t.engine);
        EXPECT_TRUE(RedDominant(target.Pixel(kW / 2, kH / 2)));
        EXPECT_TRUE(BlueDominant(target.Pixel(kW / 2 + 50, kH / 2)));
        auto sky = target.Pixel(2, 2);
        EXPECT_FALSE(RedDominant(sky) || BlueDominant(sky)) << "the corner shows the sky";
    }
}

TEST(WorldPicture, ShapesBehindTheCameraOrInactiveAreNotDrawn) {
    TestEngine t;
    AddCamera(t.scene());
    AddBox(t.scene(), "Behind", {0, 0, -20}, 4, {0.9f, 0.1f, 0.1f});
    AddBox(t.scene(), "Hidden", {0, 0, 0}, 2, {0.9f, 0.1f, 0.1f})->object()->SetActive(false);
    eng::OffscreenTarget target(kW, kH);
    target.Draw(*t.engine);
    EXPECT_EQ(target.facesDrawn(), 0);
    EXPECT_FALSE(RedDominant(target.Pixel(kW / 2, kH / 2)));
}

// A ground quad reaching from under the camera to far away crosses the near plane and the
// screen's edges: it is clipped, not dropped, and fills the lower half of the picture.
TEST(WorldPicture, GroundCrossingTheNearPlaneIsClippedAndDrawn) {
    TestEngine t;
    AddCamera(t.scene());
    eng::Shape* ground = AddBox(t.scene(), "Ground", {0, -2, 0}, 1, {0.2f, 0.8f, 0.2f});
    ground->kind = "quad";
    ground->sizeX = ground->sizeZ = 1000;
    eng::OffscreenTarget target(kW, kH);
    target.Draw(*t.engine);
    EXPECT_EQ(target.facesDrawn(), 1);
    auto p = target.Pixel(kW / 2, kH - 3);
    EXPECT_TRUE(p[1] > 100 && p[1] > p[0] && p[1] > p[2]);
}

}  // namespace

// A face lit by the sun and the sky: a lamp (a point light) lights nothing, a sun gone down
// leaves the ambient, and a grey sky colour darkens what the ambient gives.
TEST(WorldPicture, FacesAreShadedByTheSunAndTheAmbientSkyColour) {
    struct Case {
        const char* name;
        float sun;  // its intensity
        float sky;
        bool lamp;
    };
    auto redOf = [](const Case& c) {
        TestEngine t;
        AddCamera(t.scene());
        AddBox(t.scene(), "Box", {0, 0, 0}, 2, {1, 0, 0});
        if (c.lamp) {
            auto* lamp = t.scene().CreateObject("Lamp")->AddComponent<eng::Light>();
            lamp->kind = "point";
            lamp->intensity = 4;
        }
        eng::Object* sun = t.scene().CreateObject("Sun");  // shining along +z, as the camera looks
        sun->AddComponent<eng::Light>()->intensity = c.sun;
        eng::RenderSettings::Of(*t.engine).ambientSkyColor = {c.sky, c.sky, c.sky, 1};
        eng::OffscreenTarget target(kW, kH);
        target.Draw(*t.engine);
        return int(target.Pixel(kW / 2, kH / 2)[0]);
    };
    const int day = redOf({"day", 1, 1, false});
    const int withLamp = redOf({"day with a lamp first", 1, 1, true});
    const int dusk = redOf({"sun down", 0, 1, true});
    const int night = redOf({"sun down, grey sky", 0, 0.2f, true});
    EXPECT_EQ(withLamp, day) << "the lamp is not taken for the sun";
    EXPECT_GT(day, 240);
    EXPECT_NEAR(dusk, 107, 2) << "the ambient alone: 0.42 of the colour";
    EXPECT_NEAR(night, 21, 2) << "a sky of 0.2 gives a fifth of the ambient";
}
