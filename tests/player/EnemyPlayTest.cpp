// An enemy of the Harbour's wilds as the player meets it: the circle lands the figure inside the
// boar's notice, the boar comes and bites for its attack less the player's defence with a red
// number, and the figure's blows bring it down: it dies once, pays its experience and leaves.
// Mira's hunt for it counts the kill, the next save holds what it paid, and a figure bitten to
// death meets the death form while every enemy stands still until it revives.
#include <gtest/gtest.h>

#include "home/TaskPanel/TaskPanelCtrl.h"
#include "player/CombatTools.h"
#include "player/EnemyMoveAi.h"
#include "player/HarbourPlayFixture.h"
#include "player/PlayerMoveAi.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"

namespace {

constexpr int kMusket = 3, kShot = 65;
constexpr int kWoodenSword = 0;
constexpr int kMiraCircle = 27;                      // lands the figure before Mira
constexpr int kMirasChain[] = {101, 102, 107, 108};  // her tasks before the hunts
constexpr int kBoarHunt = 109, kWolfHunt = 110;      // her first two hunts
constexpr int kDung = 38, kDungs = 2;                // the boar's sure loot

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
    const ::PlayrTask* Progress(const std::vector<::PlayrTask>& tasks, int id) {
        for (const ::PlayrTask& task : tasks)
            if (task.Id == id) return &task;
        return nullptr;
    }
    std::string TextOf(const std::string& path) {
        eng::Object* o = engine->scene().Find(path);
        auto* text = o ? o->GetComponent<eng::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    int Held(int item) { return Slot().AcctonProp.at(size_t(item)).Quantity; }
    // The figure's hit points, in its record and on the figure.
    void SetHp(int hp) {
        Record().Hp = Record().MaxHp = hp;
        Move()->Hp = hp;
    }
    // Talks to Mira, whose task panel shows `task` with the main button's `label`, and presses it.
    void AskMira(int task, int label) {
        Circle(kMiraCircle);
        ASSERT_EQ(Play("frames 2\ntap Canvas/Camp/Bg/Find\ntap Canvas/Camp/Bg/Use\n"
                       "until Canvas/TaskPanel active true 2\n"),
                  0)
            << log.str();
        const ::Task& row = *Rows::FindById(Tables().task, task);
        EXPECT_EQ(TextOf("Canvas/TaskPanel/Bg/PropTips"), Tools::StrHin(row.TipsTX));
        EXPECT_EQ(TextOf("Canvas/TaskPanel/Bg/OBtn/Text"), Tools::StrHin(label));
        ASSERT_EQ(Play("tap Canvas/TaskPanel/Bg/OBtn\nframes 1\n"), 0) << log.str();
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

TEST_F(EnemyPlay, MirasHuntCountsTheBoarTheSwordBringsDownAndTheNextSaveHoldsItsPay) {
    for (int done : kMirasChain) Slot().PlayrTask.push_back({done, 3, 0});
    Record().GearWeapon = kWoodenSword;
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Out\nframes 2\n"), 0) << log.str();
    SetHp(100);  // enough to live through the fight
    AskMira(kBoarHunt, TaskPanelCtrl::kAcceptLabel);
    const ::PlayrTask* hunt = Progress(Slot().PlayrTask, kBoarHunt);
    ASSERT_TRUE(hunt) << "accepted";
    EXPECT_EQ(hunt->State, 1);
    EXPECT_EQ(hunt->Number, 0);

    EnemyMoveAi* boar = Enemy(1);
    ASSERT_TRUE(boar);
    ASSERT_EQ(boar->Id, Rows::FindById(Tables().task, kBoarHunt)->NpcId) << "the hunt's quarry";
    const eng::Ref<eng::Object> body = boar->gameObject();
    CircleNear(body->position());
    const int bite = std::max(1, boar->Attack - Record().Defense), payout = boar->DieExp;
    const int exp = Record().Exp, lv = Record().LV, dung = Held(kDung);
    // The figure strikes with the sword whenever it can; every bite between takes the same.
    int bites = 0, blows = 0;
    for (int step = 0; step < 600 && boar->Hp > 0; ++step) {
        const int hp = Record().Hp;
        const bool near = glm::distance(body->position(), Move()->gameObject()->position()) < 2;
        const bool free = !Move()->isBusy;
        ASSERT_EQ(Play(near && free ? "tap Canvas/Camp/Bg/Find\ntap Canvas/Camp/Bg/Attack\n"
                                      "wait 0.1\n"
                                    : "wait 0.1\n"),
                  0)
            << log.str();
        blows += near && free;
        if (Record().Hp == hp) continue;
        ++bites;
        EXPECT_EQ(hp - Record().Hp, bite) << "bite " << bites;
        EXPECT_TRUE(RedNumberShown());
    }
    ASSERT_LE(boar->Hp, 0) << "the sword never brought it down in " << blows << " blows";
    EXPECT_GE(bites, 1) << "the boar came and bit";
    EXPECT_EQ(boar->Hp, 0) << "a blow takes no more than is left";

    // It dies once: its experience and its loot are paid once, and it leaves 10 s later.
    ASSERT_EQ(Play("frames 2\n"), 0);
    EXPECT_TRUE(boar->Over);
    EXPECT_EQ(Record().LV, lv) << "its experience raises no level";
    EXPECT_EQ(Record().Exp, exp + payout);
    EXPECT_EQ(Held(kDung), dung + kDungs);
    hunt = Progress(Slot().PlayrTask, kBoarHunt);
    ASSERT_TRUE(hunt);
    EXPECT_EQ(hunt->Number, 1);
    EXPECT_EQ(hunt->State, 2) << "one boar was asked for";
    ASSERT_EQ(Play("wait 9.5\n"), 0);
    EXPECT_TRUE(body) << "still lying there";
    ASSERT_EQ(Play("wait 1\n"), 0);
    EXPECT_FALSE(body) << "gone 10 s after its death";
    EXPECT_EQ(Record().Exp, exp + payout);
    EXPECT_EQ(Held(kDung), dung + kDungs);

    // The next save holds it all.
    ASSERT_EQ(Play("wait 31\n"), 0) << log.str();
    const ::Data saved = FileAccounts().at(0).AcctonData.at(0);
    EXPECT_EQ(saved.AcctonArchive.at(0).Exp, exp + payout);
    EXPECT_EQ(saved.AcctonProp.at(kDung).Quantity, dung + kDungs);
    const ::PlayrTask* filed = Progress(saved.PlayrTask, kBoarHunt);
    ASSERT_TRUE(filed);
    EXPECT_EQ(filed->Number, 1);
    EXPECT_EQ(filed->State, 2);

    // Mira takes the hunt in for its pay and asks for the wolf next.
    const int gold = Record().Gold;
    AskMira(kBoarHunt, TaskPanelCtrl::kTurnInLabel);
    EXPECT_EQ(Progress(Slot().PlayrTask, kBoarHunt)->State, 3);
    EXPECT_EQ(Record().Gold, gold + Rows::FindById(Tables().task, kBoarHunt)->Gold);
    const ::Task& next = *Rows::FindById(Tables().task, kWolfHunt);
    EXPECT_EQ(TextOf("Canvas/TaskPanel/Bg/PropTips"), Tools::StrHin(next.TipsTX));
}

TEST_F(EnemyPlay, BittenToDeathTheFigureMeetsTheDeathFormAndEveryEnemyStandsStillUntilItRevives) {
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Out\nframes 2\n"), 0) << log.str();
    SetHp(1);
    EnemyMoveAi* boar = Enemy(1);
    ASSERT_TRUE(boar);
    CircleNear(boar->gameObject()->position());
    ASSERT_EQ(Play("until Canvas/DiePanel active true 10\n"
                   "expect Canvas/DiePanel/Bg/Die active true\n"),
              0)
        << log.str();
    const int left = Record().Hp;
    EXPECT_LE(left, 0);
    EXPECT_FALSE(UiManager::_Instance->isWhetherAttack);

    // The figure lies a few steps off, inside the boar's notice: nothing comes or bites.
    eng::Object* figure = Move()->gameObject();
    eng::Object* body = boar->gameObject();
    figure->SetPosition(body->position() + glm::vec3(-4, 0, 0));
    std::vector<std::pair<EnemyMoveAi*, glm::vec3>> enemies;
    for (EnemyMoveAi* enemy : engine->scene().FindComponents<EnemyMoveAi>())
        enemies.emplace_back(enemy, enemy->gameObject()->position());
    ASSERT_EQ(Play("wait 3\n"), 0);
    for (const auto& [enemy, at] : enemies)
        EXPECT_EQ(enemy->gameObject()->position(), at) << enemy->gameObject()->name();
    EXPECT_EQ(Record().Hp, left) << "no more bites";

    // Revived, the boar comes on again.
    ASSERT_EQ(Play("tap Canvas/DiePanel/Bg/Die/Revive\nexpect Canvas/DiePanel active false\n"
                   "wait 1\n"),
              0)
        << log.str();
    EXPECT_TRUE(UiManager::_Instance->isWhetherAttack);
    EXPECT_LT(glm::distance(body->position(), figure->position()), 3.9f) << "it comes again";
}

}  // namespace
