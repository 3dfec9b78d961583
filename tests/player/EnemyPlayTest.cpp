// An enemy of the Harbour's wilds as the player meets it: the circle lands the figure inside the
// boar's notice, the boar comes and bites for its attack less the player's defence with a red
// number, and the figure's blows bring it down: it dies once, pays its experience and leaves.
#include <gtest/gtest.h>

#include "player/CombatTools.h"
#include "player/EnemyMoveAi.h"
#include "player/HarbourPlayFixture.h"
#include "player/PlayerMoveAi.h"

namespace {

constexpr int kMusket = 3, kShot = 65;  // a sword's reach is shorter than a bite's

class EnemyPlay : public HarbourPlay {
protected:
    void Prepare(::Data& slot) override {
        slot.AcctonArchive[0].PlayerPower = 50;
        slot.AcctonArchive[0].GearWeapon = kMusket;
        slot.AcctonProp.at(kShot).Quantity = 20;
    }
    EnemyMoveAi* Enemy(int category) {
        for (EnemyMoveAi* enemy : engine->scene().FindComponents<EnemyMoveAi>())
            if (enemy->Category == category) return enemy;
        return nullptr;
    }
    bool RedNumberShown() {
        for (const eng::Text* text : Numbers())
            if (text->color == Tools::kPlayerHurtColour) return true;
        return false;
    }
};

TEST_F(EnemyPlay, TheBoarComesBitesAndFallsToTheFiguresBlows) {
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Out\nframes 2\n"), 0) << log.str();
    Record().Hp = Record().MaxHp = 100;  // enough to live through the fight
    UiManager::_Instance->player->GetComponent<PlayerMoveAi>()->Hp = 100;
    EnemyMoveAi* boar = Enemy(1);
    ASSERT_TRUE(boar) << "a boar stands in the wilds";
    eng::Object* body = boar->gameObject();
    const std::string name = body->name();
    CircleNear(body->position());
    eng::Object* figure = UiManager::_Instance->player.get();
    const int hp = Record().Hp;
    ASSERT_GT(hp, 0);
    // It notices the figure, comes and bites.
    bool bitten = false;
    for (int i = 0; i < 200 && !bitten; ++i) {
        ASSERT_EQ(Play("wait 0.05\n"), 0) << log.str();
        bitten = Record().Hp < hp;
        if (bitten) {
            EXPECT_TRUE(RedNumberShown());
        }
    }
    ASSERT_TRUE(bitten) << "the boar never bit";
    EXPECT_LT(glm::distance(body->position(), figure->position()), 2.0f) << "it came";
    const int bite = std::max(1, boar->Attack - Record().Defense);
    EXPECT_EQ(hp - Record().Hp, bite);

    // The figure strikes back until it falls; it dies once and pays its experience.
    const int exp = Record().Exp, lv = Record().LV;
    for (int blow = 0; blow < 20 && boar->Hp > 0; ++blow)
        ASSERT_EQ(Play("tap Canvas/Camp/Bg/Find\ntap Canvas/Camp/Bg/Attack\nwait 0.8\n"), 0)
            << log.str();
    ASSERT_LE(boar->Hp, 0) << "the blows never brought it down";
    ASSERT_EQ(Play("frames 2\n"), 0);
    EXPECT_TRUE(boar->Over);
    EXPECT_TRUE(Record().Exp > exp || Record().LV > lv) << "its experience was paid";
    ASSERT_EQ(Play("wait 10.5\n"), 0);
    EXPECT_FALSE(engine->scene().Find(name)) << "gone 10 s after its death";
}

}  // namespace
