// The Harbour's hazards as the player meets them after the whole start-up: eagles over the camp
// (one passes, the next swoops on the figure for 2 hit points), rocks falling under their cliff,
// and the raider ship off its shoal, which hunts the figure the circle lands there with
// two-ball broadsides until the figure's arrows sink it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "items/ItemTools.h"
#include "platform/core/Checked.h"
#include "platform/core/Time.h"
#include "player/CombatTools.h"
#include "player/EnemyMoveAi.h"
#include "player/HarbourPlayFixture.h"
#include "player/HdShip.h"
#include "player/PlayerMoveAi.h"
#include "player/ToAtt.h"
#include "player/Trajectory.h"
#include "shell/Rows.h"

namespace {

// The bow reaches 8, as far as the circling ship strays; the musket's 6 falls short of it.
constexpr int kBow = 2, kArrow = 47;
constexpr float kFrame = 1.0f / 30;

class HazardPlay : public HarbourPlay {
protected:
    void SetUp() override {
        HarbourPlay::SetUp();
        // The hazards' clocks started with the scene, two frames ago.
        start = eng::Time::time() - 2 * kFrame;
    }
    void Prepare(::Data& slot) override {
        slot.AcctonArchive[0].PlayerPower = 100;
        slot.AcctonArchive[0].GearWeapon = kBow;
        Rows::FindById(slot.AcctonWeapon, kBow)->State = 2;  // owned
        eng::At(slot.AcctonProp, kArrow, "pack").Quantity = 60;
    }
    // Frames until `seconds` of the scene have passed.
    void PlayUntil(double seconds) {
        while (eng::Time::time() - start < seconds) engine->RunFrames(1);
    }
    void OutWithHp(int hp) {
        ASSERT_EQ(Play("tap Canvas/Camp/Bg/Out\nframes 2\n"), 0) << log.str();
        figure = UiManager::_Instance->player.get();
        ASSERT_TRUE(figure);
        Record().Hp = Record().MaxHp = hp;
        Move()->Hp = hp;
    }
    // The eagles in the air (rocks fall under the same behaviour, named "Shi").
    std::vector<ToAtt*> Eagles() {
        std::vector<ToAtt*> out;
        for (ToAtt* e : engine->scene().FindComponents<ToAtt>())
            if (e->gameObject()->name() == "Ying") out.push_back(e);
        return out;
    }
    bool RedNumberShown() {
        for (const eng::Text* text : Numbers())
            if (text->color == Tools::kPlayerHurtColour) return true;
        return false;
    }
    double start = 0;
    eng::Object* figure = nullptr;
};

TEST_F(HazardPlay, AnEaglePassesAfter5SAndTheNextSwoopsOnTheFigureAt65SForTwoHitPoints) {
    OutWithHp(20);
    PlayUntil(4.9);
    EXPECT_TRUE(Eagles().empty());
    PlayUntil(5.1);
    ASSERT_EQ(Eagles().size(), 1u) << "the first eagle";
    ToAtt& passing = *Eagles()[0];
    EXPECT_EQ(passing.gameObject()->name(), "Ying");
    EXPECT_FLOAT_EQ(passing.gameObject()->localScale().x, 0.5f);
    EXPECT_EQ(passing.Type, ToAtt::kPass);
    EXPECT_EQ(passing.Attack, 0);

    PlayUntil(64.9);
    EXPECT_EQ(Record().Hp, 20) << "a passing eagle does no harm";
    for (ToAtt* e : Eagles()) EXPECT_EQ(e->Attack, 0) << "no swooping eagle yet";
    PlayUntil(65.1);
    ToAtt* swooping = nullptr;
    for (ToAtt* e : Eagles())
        if (e->Attack == 2) swooping = e;
    ASSERT_TRUE(swooping) << "the second eagle swoops";
    EXPECT_FLOAT_EQ(swooping->gameObject()->localScale().x, 0.8f);
    eng::Ref<eng::Object> eagle = swooping->gameObject();
    bool struck = false;
    for (int i = 0; i < 30 * 20 && !struck; ++i) {
        engine->RunFrames(1);
        struck = Record().Hp < 20;
    }
    ASSERT_TRUE(struck) << "the eagle never reached the figure";
    EXPECT_TRUE(RedNumberShown());
    EXPECT_EQ(Move()->Hp, 18);
    ASSERT_EQ(Play("expect save Archive.Hp == 18\n"), 0) << log.str();
    ASSERT_EQ(Play("wait 15\nexpect save Archive.Hp == 18\n"), 0) << "one strike only";
    EXPECT_FALSE(eagle) << "gone across the square";
}

TEST_F(HazardPlay, RocksFallUnderTheirCliffAndAreGoneBeforeTheNext) {
    eng::Object* rockfall = engine->scene().Find("Rockfall");
    ASSERT_TRUE(rockfall && rockfall->Find("Cliff"));
    PlayUntil(2.1);
    eng::Ref<eng::Object> rock = engine->scene().Find("Shi");
    ASSERT_TRUE(rock) << "the first rock after 2 s";
    const glm::vec3 top = rock->position();
    EXPECT_LT(glm::distance(glm::vec2(top.x, top.z),
                            glm::vec2(rockfall->position().x, rockfall->position().z)),
              1.0f)
        << "it falls at the rockfall";
    PlayUntil(5);
    ASSERT_TRUE(rock);
    EXPECT_NEAR(rock->position().y, rockfall->position().y, 0.01f) << "down on the ground";
    PlayUntil(6.9);
    EXPECT_FALSE(rock) << "gone before the next";
    PlayUntil(7.1);
    EXPECT_TRUE(engine->scene().Find("Shi")) << "the next, 5 s after the first";
}

TEST_F(HazardPlay, TheRaiderShipBroadsidesTheFigureOnItsShoalUntilStruckDownAndSinksOnce) {
    OutWithHp(100);
    eng::Object* hull = engine->scene().Find("RaiderShip");
    ASSERT_TRUE(hull);
    HdShip& ship = *hull->GetComponent<HdShip>();
    eng::Ref<eng::Object> held = hull;
    CircleNear(hull->position());
    ASSERT_EQ(Play("frames 2\n"), 0) << log.str();
    auto apart = [&] { return glm::distance(hull->position(), figure->position()); };
    const float landed = apart();
    ASSERT_GT(landed, HdShip::kBroadsideAt) << "the shoal lies beyond a broadside";
    ASSERT_LT(landed, HdShip::kCloseInAt) << "and inside the ship's notice";
    EXPECT_TRUE(ship.isAtt) << "it noticed the figure";

    // It sails in and fires nothing until it turns its side nearer than 6.
    struct Ball {
        double at;
        float apart;
    };
    std::vector<Ball> balls;
    std::vector<const Trajectory*> seen;
    for (int frame = 0; frame < 30 * 10; ++frame) {
        engine->RunFrames(1);
        for (const Trajectory* t : engine->scene().FindComponents<Trajectory>())
            if (t->Type == 3 && std::find(seen.begin(), seen.end(), t) == seen.end()) {
                seen.push_back(t);
                balls.push_back({eng::Time::time(), apart()});
            }
    }
    ASSERT_GE(balls.size(), 4u) << "two salvos in 10 s at least";
    // It fires in the step it comes nearer than 6 and sails on before the frame ends.
    EXPECT_LT(balls[0].apart, HdShip::kBroadsideAt + 2 * 2 * eng::Time::fixedDeltaTime())
        << "the first broadside";
    for (size_t i = 0; i + 1 < balls.size(); i += 2) {
        EXPECT_LE(balls[i + 1].at - balls[i].at, HdShip::kSecondBall + kFrame + 1e-3)
            << "two balls 0.1 s apart";
        if (i + 2 < balls.size()) {
            EXPECT_GE(balls[i + 2].at - balls[i].at, 3.1 - kFrame) << "3.1 s between salvos";
        }
    }
    EXPECT_EQ(Record().Hp, 100) << "cannon balls do no harm";

    // The figure's arrows bring it down while it circles: it sinks once, pays its experience
    // and is gone.
    auto* record = hull->GetComponent<EnemyMoveAi>();
    const int exp = Record().Exp, lv = Record().LV;
    PlayerMoveAi& move = *Move();
    for (int shot = 0; shot < 50 && record->Hp > 0; ++shot) {
        ASSERT_EQ(Play("tap Canvas/Camp/Bg/Find\n"), 0) << log.str();
        ASSERT_TRUE(move.go == hull) << "the figure's look picks the ship";
        ASSERT_EQ(Play("drag Canvas/Camp/Bg/Bow Canvas/Camp/Bg/Bow 1.5\nwait 0.5\n"), 0)
            << log.str();
    }
    ASSERT_LE(record->Hp, 0) << "the arrows never brought it down";
    EXPECT_LT(Tools::PropNum(kArrow), 60) << "loosed from the bow";
    ASSERT_EQ(Play("frames 2\n"), 0);
    EXPECT_TRUE(ship.isDel);
    EXPECT_TRUE(record->chuan) << "sinking";
    ASSERT_EQ(Play("wait 4\n"), 0);
    const int paidExp = Record().Exp, paidLv = Record().LV;
    EXPECT_TRUE(paidExp > exp || paidLv > lv) << "its experience was paid";
    ASSERT_EQ(Play("wait 6.5\n"), 0);
    EXPECT_EQ(Record().Exp, paidExp) << "once";
    EXPECT_EQ(Record().LV, paidLv);
    EXPECT_FALSE(held) << "gone 10 s after it sank";
}

}  // namespace
