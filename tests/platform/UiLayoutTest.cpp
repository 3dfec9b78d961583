#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/json/Json.h"
#include "platform/render/Camera.h"
#include "platform/ui/LayoutGroup.h"

using eng::Rect;
using eng::RectTransform;

TEST(UiLayout, StretchedFillsTheAnchorsAndAtOriginSitsOnTheParentsPivot) {
    UiFixture ui;
    eng::Object* panel = ui.Widget("Panel", nullptr, {100, 50}, {300, 200});
    auto* rt = panel->GetComponent<RectTransform>();
    EXPECT_EQ(rt->ScreenRect(), (Rect{640 + 100 - 150, 360 + 50 - 100, 300, 200}));

    // Stretched over the whole canvas: anchors at the corners, both offsets zero.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->Stretch();
    EXPECT_EQ(rt->offsetMin(), glm::vec2(0));
    EXPECT_EQ(rt->offsetMax(), glm::vec2(0));
    EXPECT_EQ(rt->ScreenRect(), (Rect{0, 0, 1280, 720}));

    // At origin: the object's local position zero puts its pivot on the parent's pivot.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->sizeDelta = {200, 100};
    rt->anchoredPosition = {400, 300};
    rt->ScreenRect();
    panel->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(rt->ScreenRect(), (Rect{540, 310, 200, 100}));
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(640, 360));  // from the lower-left anchor

    // A child without a rect fills its parent; offsets keep the far corner.
    eng::Object* filler = ui.t.scene().CreateObject("Filler", panel);
    EXPECT_EQ(RectTransform::ScreenRectOf(filler), rt->ScreenRect());
    rt->SetOffsetMin(rt->offsetMin() - glm::vec2(10, 20));
    EXPECT_EQ(rt->ScreenRect(), (Rect{530, 290, 210, 120}));
}

TEST(UiLayout, CanvasMatchesTheScreenHeightAndWidgetsFollowTheirAnchors) {
    UiFixture ui;
    eng::Screen::SetSize(1920, 1080);  // 1.5 times the reference
    eng::Object* corner = ui.Widget("Corner", nullptr, {-10, -10}, {100, 40});
    auto* rt = corner->GetComponent<RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->pivot = {1, 1};
    // Top-right corner, 10 units in: 15 pixels in, 150 x 60 pixels.
    EXPECT_EQ(rt->ScreenRect(), (Rect{1920 - 15 - 150, 1080 - 15 - 60, 150, 60}));
    // The object's world position is its pivot in pixels.
    EXPECT_FLOAT_EQ(corner->position().x, 1905);
    EXPECT_FLOAT_EQ(corner->position().y, 1065);
    // Moving the object by code moves the widget there.
    corner->SetPosition({960, 540, 0});
    EXPECT_EQ(rt->ScreenRect(), (Rect{960 - 150, 540 - 60, 150, 60}));
}

TEST(UiLayout, TemplateFieldsAndAVerticalListOfRows) {
    UiFixture ui;
    eng::Object* list = ui.Widget("List", nullptr, {0, 0}, {400, 0});
    auto* rt = list->GetComponent<RectTransform>();
    rt->pivot = {0.5f, 1};
    auto* group = list->AddComponent<eng::LayoutGroup>();
    group->spacing = 10;
    group->paddingTop = 5;
    group->paddingLeft = group->paddingRight = 20;
    group->fitContent = true;
    for (int i = 0; i < 3; ++i) ui.Widget("Row" + std::to_string(i), list, {0, 0}, {50, 60});
    group->Layout();
    EXPECT_FLOAT_EQ(rt->sizeDelta.y, 5 + 3 * 60 + 2 * 10);
    Rect top = rt->ScreenRect();
    Rect row1 = *RectTransform::ScreenRectOf(list->Find("Row1"));
    EXPECT_EQ(row1, (Rect{top.x + 20, top.y + top.height - 5 - 60 - 10 - 60, 360, 60}));

    // A template's corner offsets are read after its anchored position and size.
    RectTransform fromTemplate;
    auto r = eng::json::ReadRecord(
        R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [10, 20], "offsetMax": [-10, -20]})",
        eng::RecordRef{&fromTemplate, [](void* c, eng::FieldVisitor& v) {
                           static_cast<RectTransform*>(c)->VisitFields(v);
                       }});
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(fromTemplate.offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(fromTemplate.offsetMax(), glm::vec2(-10, -20));
}

TEST(UiLayout, WorldPointsInFrontOfTheCameraProjectOntoTheScreen) {
    UiFixture ui;
    eng::Object* cam = ui.t.scene().CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>()->fieldOfView = 90;  // focal length = half the height
    cam->SetPosition({10, 0, 0});
    ASSERT_EQ(eng::Camera::main(), cam->GetComponent<eng::Camera>());

    glm::vec3 p = eng::Camera::main()->WorldToScreenPoint({12, 1, 4});
    EXPECT_FLOAT_EQ(p.x, 640 + 2.0f / 4 * 360);
    EXPECT_FLOAT_EQ(p.y, 360 + 1.0f / 4 * 360);  // above the centre: y up
    EXPECT_FLOAT_EQ(p.z, 4);
    eng::Ray ray = eng::Camera::main()->ScreenPointToRay({p.x, p.y});
    glm::vec3 back = ray.origin + ray.direction * (4 / ray.direction.z);
    EXPECT_NEAR(back.x, 12, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);
}
