// The gift animal on the real "Main" scene: its visit timer, the run to the point under the
// camera rig, the one tap a visit that opens the gift pop-up, and the way back.
#include <gtest/gtest.h>

#include <cmath>

#include "home/DiePanel/DiePanelCtrl.h"
#include "home/DiePanel/DiePanelManager.h"
#include "home/DiePanel/DiePanelView.h"
#include "platform/core/Notice.h"
#include "platform/core/Time.h"
#include "platform/input/PointerDriver.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "player/PetMove.h"
#include "player/TipPet.h"
#include "shell/ToolsUi.h"
#include "world/WorldFixture.h"

namespace {

constexpr float kStep = eng::Time::kFixedDeltaTime;

class GiftAnimal : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ::Data& slot = StartNewGame();
        slot.AcctonArchive[0].NBuId = 30;
        slot.AcctonArchive[0].GridNumber = 500;
        // Capsule rows of our own: row r gives items 40 + r and 80 + r.
        Tables().niudan.assign(40, ::NiuDan{});
        for (int r = 0; r < 40; ++r) Tables().niudan[size_t(r)] = {r, 0, 40 + r, 80 + r, 0, 0};
        EnterMain();
        timer = engine->scene().FindComponent<TipPet>();
        ASSERT_TRUE(timer);
        ASSERT_TRUE(timer->Pet);
    }

    eng::Object& Animal() { return *timer->Pet; }
    PetMove& Move() { return *Animal().GetComponent<PetMove>(); }
    eng::Object& Rig() { return *UiManager::_Instance->MGC; }
    glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.z}; }
    float FromCameraPoint() {
        return glm::distance(Flat(Animal().position()), Flat(Rig().position()));
    }

    // Fixed steps until `done` holds or `seconds` pass; the seconds it took (-1: never).
    template <class Done>
    float StepUntil(Done done, float seconds) {
        for (int n = 0; n * kStep <= seconds; ++n) {
            if (done()) return n * kStep;
            engine->Frame(kStep);
        }
        return -1;
    }
    bool Arrived() {
        return Move().mo == PetMove::kWaiting && !Move().isRun && FromCameraPoint() < 1e-3f;
    }
    // Starts the visit now and lets the animal reach the camera point.
    void VisitArrived() {
        timer->Tim = 0.01f;
        ASSERT_GE(StepUntil([&] { return Animal().activeSelf(); }, 1), 0);
        ASSERT_GE(StepUntil([&] { return Arrived(); }, 30), 0);
    }
    // A finger's tap on the animal as the main camera sees it.
    void TapAnimal() {
        const glm::vec3 p = eng::Camera::main()->WorldToScreenPoint(Animal().position());
        eng::PointerDriver::Touch(*engine, p.x, p.y);
    }
    DiePanelCtrl* Gift() {
        auto* m = UiManager::_Instance->DiePanelManager.get();
        return m ? m->DiePanelctrl.get() : nullptr;
    }
    bool GiftShown() {
        eng::Object* panel = UiManager::_Instance->DiePanel.get();
        return panel && panel->activeSelf();
    }
    int Toasts(const std::string& text) {
        int n = 0;
        for (const eng::NoticeLine& line : eng::Notice::All())
            n += line.kind == "toast" && line.text == text;
        return n;
    }

    TipPet* timer = nullptr;
};

}  // namespace

TEST_F(GiftAnimal, FirstVisitAfterTwoMinutesAndTheNextThreeMinutesAfterOneEnds) {
    EXPECT_FALSE(Animal().activeSelf());
    // The countdown started with the scene's first fixed step.
    const float elapsed = TipPet::kFirstVisit - timer->Tim;
    const float first = StepUntil([&] { return Animal().activeSelf(); }, 125) + elapsed;
    EXPECT_NEAR(first, 120, 2 * kStep);

    // Tapped, the gift taken: the animal walks back to where it stood and hides.
    ASSERT_GE(StepUntil([&] { return Arrived(); }, 30), 0);
    TapAnimal();
    ASSERT_TRUE(GiftShown());
    Gift()->GoldBtn();
    EXPECT_EQ(Move().mo, PetMove::kLeaving);
    ASSERT_GE(StepUntil([&] { return !Animal().activeSelf(); }, 60), 0);
    EXPECT_FALSE(timer->Pet->activeSelf());

    const float next = StepUntil([&] { return Animal().activeSelf(); }, 185);
    EXPECT_NEAR(next, 180, 2 * kStep);
    EXPECT_FALSE(timer->IsOK) << "the countdown stands still while a visit lasts";
}

TEST_F(GiftAnimal, ItRunsToTheCameraPointWithAToastEachTimeAndWaitsWithinReach) {
    const std::string toast = Tools::StrAt(PetMove::kArrivalToast);
    VisitArrived();
    EXPECT_EQ(Toasts(toast), 1);
    EXPECT_NEAR(Animal().eulerAngles().y, 90, 0.01f);

    // The camera point moves less than 1.5: the waiting animal stays.
    const glm::vec3 stand = Animal().position();
    Rig().SetPosition(Rig().position() + glm::vec3(1.0f, 0, 0.5f));
    StepUntil([] { return false; }, 1);
    EXPECT_EQ(Animal().position(), stand);

    // The view moves to another room: it runs after it and says so again.
    Rig().SetPosition(Rig().position() + glm::vec3(-8, 0, 10));
    ASSERT_GE(StepUntil([&] { return Move().mo == PetMove::kApproaching; }, 1), 0);
    ASSERT_GE(StepUntil([&] { return Move().mo == PetMove::kWaiting; }, 30), 0);
    EXPECT_LT(FromCameraPoint(), 1e-3f);
    EXPECT_EQ(Animal().position().y, stand.y) << "it keeps its own height";
    EXPECT_EQ(Toasts(toast), 2);
}

TEST_F(GiftAnimal, InBuildModeATapLeavesTheAnimalWaitingForTheNextOne) {
    VisitArrived();
    UiManager::_Instance->isBuild = true;
    TapAnimal();
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(Move().mo, PetMove::kWaiting);
    UiManager::_Instance->isBuild = false;
    TapAnimal();
    EXPECT_TRUE(GiftShown());
}

TEST_F(GiftAnimal, OneTapAVisitOpensTheGiftForThisAnimal) {
    VisitArrived();
    TapAnimal();
    ASSERT_TRUE(GiftShown());
    EXPECT_EQ(Gift()->MyPet.get(), &Animal());
    EXPECT_EQ(Move().mo, PetMove::kStopped);
    const int item = Gift()->Bp;

    // With the pop-up out of the way a second tap finds nothing to hit.
    UiManager::_Instance->DiePanel->SetActive(false);
    eng::Camera& camera = *eng::Camera::main();
    const glm::vec3 p = camera.WorldToScreenPoint(Animal().position());
    const eng::Ray ray = camera.ScreenPointToRay({p.x, p.y});
    auto hit = eng::Physics::Current().Raycast(ray.origin, ray.direction);
    EXPECT_TRUE(!hit || hit->object != &Animal());
    TapAnimal();
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(Gift()->Bp, item);
    EXPECT_EQ(Move().mo, PetMove::kStopped) << "it stays where it stopped";
}

TEST_F(GiftAnimal, TheWayBackRunsFasterTheFartherItIsFromTheCameraPoint) {
    VisitArrived();
    struct Case {
        float fromCamera;
        float factor;
    } cases[] = {{0.5f, 2}, {2, 2}, {10, 10}, {20, 20}, {30, 20}};
    for (const Case& c : cases) {
        // Far from its end, on the line from the camera point away from it.
        const glm::vec3 camera = Move().Mcp;
        const glm::vec3 away = glm::normalize(Move().End - camera);
        Animal().SetPosition(camera - away * c.fromCamera);
        Move().Back();
        const glm::vec3 before = Animal().position();
        engine->Frame(kStep);
        EXPECT_NEAR(glm::distance(Animal().position(), before), kStep * c.factor * PetMove::kPace,
                    1e-3f)
            << c.fromCamera;
    }
}
