// Fights in the Harbour's wilds with the figure out of the camp: projectiles' flights and where
// they stick, the floating damage numbers, and the player's death check.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "common/GameFixture.h"
#include "guests/ShopNpcMove.h"
#include "home/DiePanel/DiePanelCtrl.h"
#include "home/DiePanel/DiePanelManager.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"
#include "player/CombatTools.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "player/SubtractHpMove.h"
#include "player/Trajectory.h"
#include "shell/ToolsUi.h"

namespace {

// Far above the wilds, where nothing but what a test puts there stands.
constexpr glm::vec3 kAway{300, 60, 300};

class Fights : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartNewRecordIn("Map201");
        engine->RunFrames(1);
    }
    static ::Archive& Record() { return UiManager::_Instance->PlayerRecord(); }
    static UiManager& Hub() { return *UiManager::_Instance; }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }
    // A projectile of kind `type` made from the arrow's template at `from`, aimed at `aim`.
    Trajectory& Shoot(const glm::vec3& from, const glm::vec3& aim, int type = 1) {
        eng::Object* arrow = eng::Instantiate("Obj/Npc/jian");
        EXPECT_TRUE(arrow);
        arrow->SetPosition(from);
        auto* flight = arrow->AddComponent<Trajectory>();
        flight->Type = type;
        flight->Pos = aim;
        flight->Init();
        flight->iskai = true;
        return *flight;
    }
    // The figure as the camp brings it out, holding the bow (its target sphere reaches 8).
    eng::Object& Figure(const glm::vec3& at) {
        Record().GearWeapon = 2;
        eng::Object* figure = Tools::PlayerGenerate(at.x, at.y, at.z);
        EXPECT_TRUE(figure);
        engine->RunFrames(1);
        return *figure;
    }
    eng::Object& Post(const glm::vec3& at) {
        eng::Object* post = engine->scene().CreateObject("Post");
        post->SetPosition(at);
        post->AddComponent<eng::BoxCollider>()->size = {0.5f, 3, 0.5f};
        return *post;
    }
};

// Each flight from its start to just past its aim: the stop point, the heading, and the fixed
// step in which the flight ends (never earlier), where a flight without length ends at once
// without moving.
TEST_F(Fights, FlightsEndInTheStepThatCoversTheirLength) {
    struct Case {
        const char* what;
        glm::vec3 from, aim, stop;
        float heading;
        int steps;
    } cases[] = {
        {"ten units at 15 a second", {0, 1, 0}, {0, 1, 8.5f}, {0, 1, 10}, 0, 34},
        {"4 to the +x side, level", {2, 1, 3}, {6, 1, 3}, {7.5f, 1, 3}, 90, 19},
        {"back and to the left", {0, 0, 0}, {-3, 0, -4}, {-3.9f, 0, -5.2f}, -143.1301f, 22},
        {"at its own start", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, 0, 1},
        {"straight above", {1, 1, 1}, {1, 5, 1}, {1, 5, 1}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trajectory& flight = Shoot(c.from, c.aim, 2);
        eng::Object& arrow = *flight.gameObject();
        EXPECT_NEAR(glm::distance(flight._stopPos, c.stop), 0, 1e-4);
        EXPECT_NEAR(flight._angleToStop, c.heading, 1e-3);
        Step(c.steps - 1);
        EXPECT_FALSE(flight.isD);
        Step();
        EXPECT_TRUE(flight.isD);
        EXPECT_FALSE(flight.iskai || flight._isFiring);
        const glm::vec3 at = arrow.position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        if (c.steps == 1) {
            EXPECT_EQ(at, c.from) << "no way to go: it ends where it stands";
        }
        eng::Destroy(&arrow);
        engine->RunFrames(1);
    }
}

TEST_F(Fights, HalfWayTheArcIsItsHeightAboveTheLineAndLevel) {
    Trajectory& flight = Shoot({0, 0, 0}, {0, 0, 0});
    flight.height = 2;
    flight.Fire({0, 1, 0}, {0, 3, 6});  // 6 along the ground: half-way after 10 steps of 0.3
    eng::Object& arrow = *flight.gameObject();
    EXPECT_EQ(flight._curRotation.x, -flight.rotateX) << "nose up at the start";
    Step(10);
    EXPECT_NEAR(flight._curDistance, 3, 1e-4);
    EXPECT_NEAR(arrow.position().y, 2 + 2, 1e-4) << "the line's 2 plus the arc's 2";
    EXPECT_NEAR(flight._curRotation.x, 0, 1e-3);
    Step(10);
    EXPECT_NEAR(flight._curRotation.x, flight.rotateX, 1e-3) << "nose down at the end";
}

TEST_F(Fights, UpdateArrowIsOneStepAndTheArrivalTest) {
    Trajectory& flight = Shoot({0, 0, 0}, {0, 0, 0});
    flight.iskai = false;  // driven by hand only
    flight.Fire({0, 0, 0}, {0, 0, 0.5f});
    EXPECT_FALSE(flight.IsArrived());
    flight.UpdateArrow();
    EXPECT_FALSE(flight.isD);
    EXPECT_NEAR(flight.gameObject()->position().z, 0.3f, 1e-5);
    flight.UpdateArrow();
    EXPECT_TRUE(flight.IsArrived());
    EXPECT_TRUE(flight.isD);
}

// A kind-1 shot from the figure sets off inside the figure's own target sphere and never sticks
// to it; it sticks to the post it meets, one unit above the post's origin, and is gone 2 s after.
// Other kinds fly through the post to their stop.
TEST_F(Fights, AnArrowSticksToWhatItMeetsButNeverToItsShooter) {
    eng::Object& figure = Figure(kAway);
    const glm::vec3 muzzle = figure.position() + glm::vec3(0, 1, 0.5f);
    eng::Object& post = Post(kAway + glm::vec3(0, 0, 4));
    for (int type : {1, 2, 3, 4}) {
        SCOPED_TRACE(type);
        Trajectory& flight = Shoot(muzzle, post.position() + glm::vec3(0, 1, 0), type);
        eng::Ref<eng::Object> arrow = flight.gameObject();
        Step(30);
        ASSERT_TRUE(arrow);
        EXPECT_TRUE(flight.isD);
        if (type == 1) {
            EXPECT_EQ(arrow->parent(), &post);
            EXPECT_EQ(arrow->localPosition(), Trajectory::kStuckAt);
        } else {
            EXPECT_EQ(arrow->parent(), nullptr);
            EXPECT_GT(arrow->position().z, post.position().z + 1) << "past the post";
        }
        Step(100);
        EXPECT_FALSE(arrow) << "gone 2 s after its flight ended";
    }
    // Nothing ahead: the arrow ends its flight past its aim, on nothing.
    eng::Destroy(&post);
    Trajectory& free = Shoot(muzzle, muzzle + glm::vec3(0, 0, 3));
    Step(30);
    EXPECT_TRUE(free.isD);
    EXPECT_EQ(free.gameObject()->parent(), nullptr);
}

TEST_F(Fights, TheArcherGuestShootsAHarmlessArrowSixAhead) {
    eng::Object* guest = engine->scene().CreateObject("Archer");
    guest->SetPosition({10, 2, 10});
    guest->SetEulerAngles({0, 90, 0});
    guest->AddComponent<ShopNpcMove>()->IsArchery();
    auto shots = engine->scene().FindComponents<Trajectory>();
    ASSERT_EQ(shots.size(), 1u);
    const Trajectory& arrow = *shots[0];
    EXPECT_EQ(arrow.Type, 1);
    EXPECT_EQ(arrow.harm, 0);
    EXPECT_EQ(arrow.height, 0.5f);
    EXPECT_EQ(arrow.speed, 15);
    EXPECT_TRUE(arrow.iskai);
    EXPECT_NEAR(glm::distance(arrow.Pos, glm::vec3(16, 2, 10)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(arrow._startPos, glm::vec3(10.5f, 3, 10)), 0, 1e-4);
    engine->RunSeconds(3);
    EXPECT_TRUE(engine->scene().FindComponents<Trajectory>().empty());
}

// The number's text and colour, over the hit, a little to the side.
TEST_F(Fights, ADamageNumberShowsTheDamageOrTheMissText) {
    struct Case {
        int hp, type;
        std::string text;
        glm::vec4 colour;
    } cases[] = {
        {7, 1, "7", Tools::kPlayerHurtColour},
        {12, 0, "12", Tools::kPlayerHitColour},
        {0, 0, Tools::StrHin(Tools::kNoDamageText), Tools::kPlayerHitColour},
        {-3, 2, Tools::StrHin(Tools::kNoDamageText), Tools::kPlayerHurtColour},
    };
    ASSERT_NE(cases[2].text, "") << "the miss text is in the table";
    const glm::vec3 hit{5, 2, 5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        eng::Object* number = Tools::SubtractHp(hit, c.hp, c.type);
        ASSERT_TRUE(number);
        const auto* text = number->FindComponent<eng::Text>("NameShow");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(text->color, c.colour);
        const glm::vec3 at = number->position();
        EXPECT_EQ(at.y, hit.y + Tools::kNumberAbove);
        EXPECT_LE(std::abs(at.x - hit.x), Tools::kNumberSpread);
        EXPECT_LE(std::abs(at.z - hit.z), Tools::kNumberSpread);
    }
    // Both reseed from the clock: at one clock reading they land on the same spot.
    const glm::vec3 a = Tools::SubtractHp(hit, 1, 0)->position();
    const glm::vec3 b = Tools::SubtractHp(hit, 2, 0)->position();
    EXPECT_EQ(a, b);
}

TEST_F(Fights, ANumberRisesOneUnitInTwoThirdsOfASecondAndIsGoneTheFrameAfter) {
    eng::Ref<eng::Object> number = Tools::SubtractHp({0, 0, 0}, 5, 0);
    ASSERT_TRUE(number);
    const float start = number->position().y;
    const float frame = 1.0f / 30;
    int frames = 0;
    while (number && number->position().y < start + 1 && frames < 100) {
        engine->Frame(frame);
        ++frames;
    }
    ASSERT_TRUE(number) << "still there on the frame it arrives";
    EXPECT_NEAR(frames * frame, 2.0f / 3, 2 * frame);
    engine->Frame(frame);
    EXPECT_FALSE(number);
}

// The death check at 0, below 0 and at 1 hit point, with and without the figure: the fall, the
// HUD, the death form and the attacks; nothing is saved.
TEST_F(Fights, TheDeathCheckFellsThePlayerAtNoHitPointsLeft) {
    struct Case {
        int hp;
        bool figure;
        bool dies;
    } cases[] = {{1, true, false}, {0, true, true}, {-4, true, true}, {0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Hp " << c.hp << (c.figure ? " with" : " without") << " a figure");
        TearDown();
        SetUp();
        Record().Hp = 20;
        eng::Object* figure = c.figure ? &Figure(kAway) : nullptr;
        Tools::SaveAccountInPlay();
        Record().Hp = c.hp;
        Tools::Dieing();
        engine->RunFrames(2);
        MainPanelCtrl& hud = *MainPanelCtrl::OfHub();
        EXPECT_EQ(hud.gameObject()->activeSelf(), !c.dies);
        EXPECT_EQ(Hub().isWhetherAttack, !c.dies);
        eng::Object* panel = Hub().DiePanel.get();
        EXPECT_EQ(panel && panel->activeSelf(), c.dies);
        if (figure) {
            auto* body = figure->Find("Body")->GetComponent<eng::Animator>();
            EXPECT_EQ(body->IsInState("Die"), c.dies);
        }
        if (!c.dies) continue;
        EXPECT_TRUE(panel->Find("Bg/Die")->activeSelf());
        for (const char* gift : {"Bg/Gift", "Bg/Btn", "Bg/GBtn", "Bg/Image"})
            EXPECT_FALSE(panel->Find(gift)->activeSelf()) << gift;
        EXPECT_EQ(FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0).Hp, 20)
            << "the death saves nothing";
    }
}

// A gift waiting when the player falls stays takeable beside the revive button; taking it leaves
// the death form up, and reviving then closes the panel.
TEST_F(Fights, AGiftWaitingAtTheDeathIsKeptBesideTheReviveButton) {
    Hub().InitDiePanel();
    DiePanelCtrl& panel = *Hub().DiePanelManager->DiePanelctrl;
    panel.Refresh(nullptr);
    Record().Hp = 0;
    Tools::Dieing();
    eng::Object& root = *Hub().DiePanel;
    EXPECT_TRUE(root.Find("Bg/Die")->activeSelf());
    EXPECT_TRUE(root.Find("Bg/Btn")->activeSelf());
    panel.GoldBtn();
    EXPECT_TRUE(root.activeSelf()) << "still dead: the death form stays";
    EXPECT_FALSE(root.Find("Bg/Btn")->activeSelf());
    panel.Revive();
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(Record().Hp, Record().MaxHp);
    // The next gift shows the gift form again.
    panel.Refresh(nullptr);
    root.SetActive(true);
    EXPECT_TRUE(root.Find("Bg/Btn")->activeSelf());
    EXPECT_FALSE(root.Find("Bg/Die")->activeSelf());
}

}  // namespace
