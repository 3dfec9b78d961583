#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/input/PointerDriver.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using eng::Input;

namespace {

constexpr glm::vec2 kCentre{640, 360};

// A dragged item that lets the pointer through while it is dragged, so the drop lands on what
// lies below it; it follows the pointer.
class DraggedItem : public eng::Script, public eng::RaycastFilter {
    ENG_SCRIPT(DraggedItem, eng::Script)
public:
    bool solid = true;
    std::string droppedOn;
    unsigned pointerHandlers() const override {
        return eng::kBeginDrag | eng::kDrag | eng::kEndDrag;
    }
    bool IsRaycastLocationValid(glm::vec2) override { return solid; }
    void OnBeginDrag(const eng::PointerEvent&) override { solid = false; }
    void OnDrag(const eng::PointerEvent& e) override {
        object()->SetPosition({e.position.x, e.position.y, 0});
    }
    void OnEndDrag(const eng::PointerEvent& e) override {
        droppedOn = e.pointerCurrentRaycast ? e.pointerCurrentRaycast->name() : "none";
        solid = true;
    }
};

}  // namespace

TEST(UiPointer, AClickReachesTheTopmostOfTwoOverlappingButtons) {
    UiFixture ui;
    eng::Object* below = ui.Widget("Below", nullptr, {0, 0}, {200, 100});
    eng::Object* above = ui.Widget("Above", nullptr, {50, 0}, {200, 100});
    int belowClicks = 0, aboveClicks = 0;
    below->AddComponent<eng::Button>()->AddListener([&] { ++belowClicks; });
    auto* button = above->AddComponent<eng::Button>();
    button->AddListener([&] { ++aboveClicks; });

    ui.Press(kCentre);  // both rectangles hold it; the later sibling lies above
    EXPECT_EQ(button->state(), eng::Button::State::Pressed);
    ui.Lift(kCentre);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    ui.Tap(kCentre + glm::vec2(-80, 0));  // only the lower one there
    EXPECT_EQ(belowClicks, 1);

    // Pressed on one, released over the other: no click for either.
    ui.Press(kCentre + glm::vec2(-80, 0));
    ui.Lift(kCentre + glm::vec2(120, 0));
    EXPECT_EQ(belowClicks + aboveClicks, 2);
    // A disabled button keeps the tap but does nothing, and says so to the renderer.
    button->interactable = false;
    ui.Tap(kCentre);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(button->state(), eng::Button::State::Disabled);
}

TEST(UiPointer, TappingTheLabelOfAButtonPressesTheButton) {
    UiFixture ui;
    eng::Object* btn = ui.Widget("Btn", nullptr, {0, 0}, {200, 100});
    int clicks = 0;
    btn->AddComponent<eng::Button>()->AddListener([&] { ++clicks; });
    eng::Object* label = ui.t.scene().CreateObject("Label", btn);
    label->AddComponent<eng::Text>()->text = "Go";  // fills the button, drawn above it
    ASSERT_EQ(eng::EventSystem::Current().RaycastUI(kCentre), label);

    ui.Tap(kCentre);
    EXPECT_EQ(clicks, 1);

    // The pointer over the canvas or not; outside every widget it falls through to the world.
    Input::MoveMouse(kCentre);
    ui.t->RunFrames(1);
    EXPECT_TRUE(eng::EventSystem::Current().IsPointerOverUI());
    Input::MoveMouse({10, 10});
    ui.t->RunFrames(1);
    EXPECT_FALSE(eng::EventSystem::Current().IsPointerOverUI());
}

TEST(UiPointer, ADragEndsOnTheDropTargetUnderThePointer) {
    UiFixture ui;
    eng::Object* cell = ui.Widget("Cell", nullptr, {300, 0}, {100, 100});
    ui.Listen(cell, eng::kDrop);
    eng::Object* item = ui.Widget("Item", nullptr, {0, 0}, {80, 80});
    eng::Object* icon = ui.Widget("Icon", item, {0, 0}, {60, 60});  // filtered with its parent
    auto* dragged = item->AddComponent<DraggedItem>();
    ui.Listen(item, eng::kPointerClick | eng::kEndDrag);

    ui.Press(kCentre);
    ui.MoveTo(kCentre + glm::vec2(5, 0));  // below the drag threshold
    EXPECT_TRUE(dragged->solid);
    for (float x : {60.0f, 150.0f, 300.0f}) ui.MoveTo(kCentre + glm::vec2(x, 0));
    EXPECT_FALSE(dragged->solid);
    EXPECT_EQ(eng::EventSystem::Current().RaycastUI(kCentre + glm::vec2(300, 0)), cell);
    ui.Lift(kCentre + glm::vec2(300, 0));

    EXPECT_EQ(dragged->droppedOn, "Cell");
    // The drop comes before the end of the drag, and a drag is no click.
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Cell drop over Cell", "Item end over Cell"}));
    EXPECT_EQ(eng::EventSystem::Current().RaycastUI(kCentre + glm::vec2(300, 0)), icon);

    // Dropped over nothing: the end of the drag says so.
    ui.log.clear();
    ui.Press(kCentre + glm::vec2(300, 0));
    ui.MoveTo({20, 20});
    ui.Lift({20, 20});
    EXPECT_EQ(dragged->droppedOn, "none");
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Item end over none"}));
}

TEST(UiPointer, SlidersAndTogglesTellTheirListenersAboutEveryChange) {
    UiFixture ui;
    eng::Object* o = ui.Widget("Volume", nullptr, {0, 0}, {400, 40});
    auto* slider = o->AddComponent<eng::Slider>();
    slider->SetRange(0, 10);
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    slider->SetValue(4.5f);  // by code: the listeners hear it
    slider->SetValue(4.5f);  // no change, no event
    slider->SetValue(42);    // clamped
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(heard, (std::vector<float>{4.5f, 10, 3}));
    ui.Press(kCentre + glm::vec2(100, 0));  // three quarters along
    EXPECT_FLOAT_EQ(slider->value(), 8);
    ui.Lift(kCentre);

    eng::Object* t = ui.Widget("Mute", nullptr, {0, 200}, {40, 40});
    auto* toggle = t->AddComponent<eng::Toggle>();
    std::vector<bool> flips;
    toggle->onValueChanged.AddListener([&](bool on) { flips.push_back(on); });
    ui.Tap(kCentre + glm::vec2(0, 200));
    toggle->SetIsOn(false);
    EXPECT_EQ(flips, (std::vector<bool>{true, false}));
}

TEST(UiPointer, ATapByPathIsBlockedByACoveringPanelAndReachesAButtonOtherwise) {
    UiFixture ui;
    eng::Object* btn = ui.Widget("Btn", nullptr, {0, 0}, {200, 100});
    int clicks = 0;
    btn->AddComponent<eng::Button>()->AddListener([&] { ++clicks; });
    eng::Object* label = ui.t.scene().CreateObject("Label", btn);
    label->AddComponent<eng::Text>();
    EXPECT_TRUE(eng::PointerDriver::TapObject(*ui.t.engine, btn));
    EXPECT_EQ(clicks, 1);

    eng::Object* panel = ui.Widget("Panel", nullptr, {0, 0}, {600, 400});
    ui.Listen(panel, eng::kPointerClick);
    EXPECT_FALSE(eng::PointerDriver::TapObject(*ui.t.engine, btn));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Panel click over Panel"}));
    EXPECT_TRUE(eng::Log::Contains("tap Canvas/Btn: covered by Canvas/Panel"));

    // A plain image that nothing answers does not answer a tap either.
    panel->SetActive(false);
    label->GetComponent<eng::Text>()->raycastTarget = false;
    btn->RemoveComponent(btn->GetComponent<eng::Button>());
    ui.t->RunFrames(1);
    EXPECT_FALSE(eng::PointerDriver::TapObject(*ui.t.engine, btn));
}

TEST(UiPointer, ATapOnNoWidgetGoesToTheWorldObjectTheCameraRayHits) {
    UiFixture ui;
    eng::Object* cam = ui.t.scene().CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    eng::Object* house = ui.t.scene().CreateObject("House");
    ui.Listen(house, eng::kPointerDown | eng::kPointerUp | eng::kPointerClick);
    std::vector<eng::Ray> rays;
    eng::EventSystem::Current().SetWorldRaycast([&](const eng::Ray& r) {
        rays.push_back(r);
        return r.direction.x > 0 ? std::optional(eng::EventSystem::WorldHit{house, {1, 0, 5}})
                                 : std::nullopt;
    });
    ui.Widget("Hud", nullptr, {-500, 0}, {100, 100});  // the widget takes taps over it

    eng::PointerDriver::Touch(*ui.t.engine, 1000, 360);
    EXPECT_EQ(ui.log, (std::vector<std::string>{"House down over House", "House up over House",
                                                "House click over House"}));
    ASSERT_FALSE(rays.empty());
    EXPECT_NEAR(rays[0].direction.y, 0, 1e-6);
    rays.clear();
    eng::PointerDriver::Touch(*ui.t.engine, 140, 360);
    EXPECT_TRUE(rays.empty());
}

TEST(UiPointer, ATapByPathOnAWorldObjectPressesWhereTheMainCameraShowsIt) {
    UiFixture ui;
    eng::Object* cam = ui.t.scene().CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    // The tap area sits on the model, above the object's own position.
    eng::Object* stall = ui.t.scene().CreateObject("Stall");
    stall->SetPosition({3, -2, 12});
    eng::Object* model = ui.t.scene().CreateObject("Model", stall);
    model->AddComponent<eng::BoxCollider>()->center = {0, 2, 0};
    ui.Listen(stall, eng::kPointerClick);
    ui.t->RunFrames(1);

    EXPECT_TRUE(eng::PointerDriver::TapObject(*ui.t.engine, stall));
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Stall click over Model"}));
    // By the path of the part under the tap area's holder as well.
    eng::Object* sign = ui.t.scene().CreateObject("Sign", model);
    EXPECT_TRUE(eng::PointerDriver::TapObject(*ui.t.engine, sign));
    EXPECT_EQ(ui.log.size(), 2u);

    // A widget over it takes the finger, as it would a player's.
    glm::vec3 p = eng::Camera::main()->WorldToScreenPoint({3, 0, 12});
    eng::Object* hud = ui.Widget("Hud", nullptr, {p.x - 640, p.y - 360}, {80, 80});
    ui.Listen(hud, eng::kPointerClick);
    EXPECT_FALSE(eng::PointerDriver::TapObject(*ui.t.engine, stall));
    EXPECT_EQ(ui.log.back(), "Hud click over Hud");
    EXPECT_TRUE(eng::Log::Contains("tap Stall: covered by Canvas/Hud"));

    // Behind the camera there is nothing to press.
    hud->SetActive(false);
    stall->SetPosition({0, 0, -5});
    const size_t before = ui.log.size();
    EXPECT_FALSE(eng::PointerDriver::TapObject(*ui.t.engine, stall));
    EXPECT_EQ(ui.log.size(), before);
    EXPECT_TRUE(eng::Log::Contains("tap Stall: out of the main camera's view"));
}

// An invisible trigger volume (a creature's notice, a ship's hunting range) in front of a
// solid object never takes the finger: the tap reaches what the screen shows behind it.
TEST(UiPointer, AWorldTapPassesThroughTriggerVolumesToTheSolidObjectBehind) {
    UiFixture ui;
    eng::Object* cam = ui.t.scene().CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    eng::Object* stall = ui.t.scene().CreateObject("Stall");
    stall->SetPosition({0, 0, 12});
    stall->AddComponent<eng::BoxCollider>();
    ui.Listen(stall, eng::kPointerClick);
    // The notice sits on the object whose first collider it is, and its middle is off the
    // stall's: the finger still goes over the solid box.
    eng::Object* ship = ui.t.scene().CreateObject("Ship");
    ship->SetPosition({0, 0, 6});
    auto* notice = ship->AddComponent<eng::SphereCollider>();
    notice->isTrigger = true;
    notice->radius = 4;
    ui.Listen(ship, eng::kPointerClick);
    eng::Object* hull = ui.t.scene().CreateObject("Hull", ship);
    hull->SetLocalPosition({4, 0, 0});
    hull->AddComponent<eng::BoxCollider>();
    ui.t->RunFrames(1);

    EXPECT_TRUE(eng::PointerDriver::TapObject(*ui.t.engine, stall));
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Stall click over Stall"}));
    EXPECT_TRUE(eng::PointerDriver::TapObject(*ui.t.engine, ship)) << "over its hull";
    EXPECT_EQ(ui.log.back(), "Ship click over Hull");
    const glm::vec3 middle = eng::Camera::main()->WorldToScreenPoint({0, 0, 6});
    eng::PointerDriver::Touch(*ui.t.engine, middle.x, middle.y);
    EXPECT_EQ(ui.log.back(), "Stall click over Stall") << "a touch inside the notice";
}

namespace {

// A script that only overrides its hooks, as game scripts do, and lists nothing.
class PlainTapTarget : public eng::Script {
    ENG_SCRIPT(PlainTapTarget, eng::Script)
    int clicks = 0;
    void OnPointerClick(const eng::PointerEvent&) override { ++clicks; }
};

}  // namespace

TEST(UiPointerHooks, AScriptAnswersTheHooksItOverridesWithoutListingThem) {
    PlainTapTarget target;
    EXPECT_EQ(target.pointerHandlers(), unsigned(eng::kPointerClick));
    eng::Button button;
    EXPECT_NE(button.pointerHandlers() & eng::kPointerClick, 0u);
}
