// The strike at the attack clip's hit frame on the real "Main" scene: the damage an enemy or a
// prey animal takes, the prey's reaction, the reach, the kill counted for a task, the end of a
// crouched strike, and the combo counter; without a figure no event does anything.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "player/EnemyMoveAi.h"
#include "player/FigureInMainFixture.h"
#include "player/PlayerAction.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "player/PreyMoveAi.h"
#include "shell/SlotBuilder.h"

namespace {

constexpr int kVictim = 4242;  // the world-object id the task counts

// Tests the events of the attack clip by calling them directly on the action component of the
// figure's body; no test here runs a frame. Creature stands in for target picking: it makes an
// object and writes it to move as the current target, and Enemy and Prey add the data that a
// strike reads. Strike then sets the attack value and fires the hit event. Because the newest
// creature is always the target, a test must strike one before it makes the next.
class PlayerStrike : public FigureInMain {
protected:
    void SetUp() override {
        FigureInMain::SetUp();
        if (HasFatalFailure()) return;
        action = move->BodyAction();
        ASSERT_TRUE(action);
        // Fixes the reach at 2, so the default distance of 1 is inside it.
        UiManager::_Instance->PlayerRecord().MaxAttRange = 2;
    }
    eng::Object* Creature(const std::string& tag, float distance) {
        eng::Object* o = engine->scene().CreateObject(tag);
        o->SetTag(tag);
        o->SetPosition(kStand + glm::vec3(distance, 0, 0));
        o->AddComponent<eng::BoxCollider>();
        move->go = o;
        move->isAttack = true;
        // Any tag other than Enemy is marked as prey, so a test that wants another kind must
        // overwrite GoType afterwards.
        move->GoType = tag == "Enemy" ? TargetKind::Enemy : TargetKind::Prey;
        return o;
    }
    EnemyMoveAi& Enemy(int hp, int def, float distance = 1) {
        auto* enemy = Creature("Enemy", distance)->AddComponent<EnemyMoveAi>();
        enemy->Id = kVictim;
        enemy->Hp = hp;
        enemy->Def = def;
        return *enemy;
    }
    // The category decides how the animal reacts when struck: 1 flees and 2 turns on the figure.
    PreyMoveAi& Prey(int category, int hp, int def) {
        auto* prey = Creature("Prey", 1)->AddComponent<PreyMoveAi>();
        prey->Id = kVictim;
        prey->Category = category;
        prey->Hp = hp;
        prey->Def = def;
        return *prey;
    }
    // A running task that counts `kVictim` and has `number` of its three already.
    ::PlayrTask& TaskAt(int number) {
        ::Task row;
        row.Id = 9901;
        row.Type = 1;
        row.NpcId = kVictim;
        row.NpcNum = 3;
        // A task needs both halves. The table row says what to count and how many, the player's
        // entry holds the progress, and the shared Id joins them.
        Tables().task.push_back(row);
        auto& tasks = UiManager::_Instance->playerdata->PlayrTask;
        tasks.push_back({});
        tasks.back().Id = row.Id;
        tasks.back().State = 1;
        tasks.back().Number = number;
        // The reference points into a vector, so adding another task could leave it dangling. Take
        // one per test.
        return tasks.back();
    }
    void Strike(int attack) {
        action->Attack = attack;
        action->SubtractHp();
    }

    PlayerAction* action = nullptr;
};

TEST_F(PlayerStrike, AnEnemyLosesWhatTheAttackBeatsItsDefenceByAndAKillCountsOnce) {
    ::PlayrTask& task = TaskAt(2);
    // The hit is worth 10 - 3 = 7 against 4 hit points, so the result is held at 0. The kill
    // raises the count from 2 to the required 3, which moves the task to state 2.
    EnemyMoveAi& enemy = Enemy(4, 3);
    Strike(10);
    EXPECT_EQ(enemy.Hp, 0) << "never below 0";
    EXPECT_EQ(task.Number, 3);
    EXPECT_EQ(task.State, 2);
    Strike(10);
    EXPECT_EQ(task.Number, 3) << "a dead enemy takes no more hits";

    // This becomes the new target. Here 3 - 3 leaves no damage.
    EnemyMoveAi& armoured = Enemy(5, 3);
    Strike(3);
    EXPECT_EQ(armoured.Hp, 5) << "the defence holds";
}

TEST_F(PlayerStrike, TheReachEndsExactlyAtTheWeaponsRange) {
    // A distance equal to the range still hits, unlike the strict test in target picking. A hit
    // leaves 10 - 4 = 6.
    for (const auto& [distance, hit] :
         std::vector<std::pair<float, bool>>{{2, true}, {2.05f, false}, {0, true}}) {
        SCOPED_TRACE(distance);
        EnemyMoveAi& enemy = Enemy(10, 0, distance);
        Strike(4);
        EXPECT_EQ(enemy.Hp, hit ? 6 : 10);
    }
}

TEST_F(PlayerStrike, AStruckPreyFleesOrTurnsOnTheFigureEvenUnharmed) {
    PreyMoveAi& timid = Prey(1, 10, 3);
    // The attack only equals the defence, so no hit points are lost, but the reaction must come
    // anyway.
    Strike(3);
    EXPECT_EQ(timid.Hp, 10);
    EXPECT_TRUE(timid.isAtt);
    EXPECT_EQ(timid.Go.get(), figure);
    // The prey stands 1 unit along x from the figure, and five more units in that direction make
    // 6.
    EXPECT_NEAR(timid.End.x, kStand.x + 6, 1e-4) << "five units on, away from the figure";
    EXPECT_NEAR(timid.End.y, 2, 1e-4);

    PreyMoveAi& fierce = Prey(2, 10, 1);
    // Turns the animal along z first, at right angles to the figure, so the x of its forward
    // vector starts near 0. Only a real turn brings it close to -1.
    fierce.gameObject()->LookAt(kStand + glm::vec3(1, 0, 9));
    Strike(4);
    EXPECT_EQ(fierce.Hp, 7);
    EXPECT_TRUE(fierce.isAtt);
    EXPECT_LT(fierce.gameObject()->forward().x, -0.9f) << "it faces the figure";
}

TEST_F(PlayerStrike, ACrouchedStrikeStandsTheFigureUpWhateverItHit) {
    for (bool creature : {true, false}) {
        SCOPED_TRACE(creature);
        move->SkillRelease(true);
        ASSERT_EQ(move->switcher, Switch::Crouch);
        PreyMoveAi& prey = Prey(0, 10, 0);
        // Prey has just marked the target as strikeable, so the flag and the kind must be changed
        // after it.
        if (!creature) {
            move->isAttack = false;  // a resource: target picking leaves it unstrikeable
            move->GoType = TargetKind::Resource;
        }
        Strike(6);
        EXPECT_EQ(prey.Hp, creature ? 4 : 10);
        EXPECT_EQ(move->switcher, Switch::Fight_Attack);
        EXPECT_EQ(move->speed, move->Ospeed);
        // Ends the strike and returns the figure to idle, from where the second round can crouch
        // again.
        action->OutAtt();
        EXPECT_EQ(move->switcher, Switch::NormalIdle);
    }
}

TEST_F(PlayerStrike, AStrikeableTargetOfAnotherKindEndsTheEventCrouchAndAll) {
    move->SkillRelease(true);
    Creature("Res", 1);
    // Here isAttack stays true, unlike the resource case above. The event then stops before the
    // part that ends the crouch.
    move->GoType = TargetKind::Resource;
    Strike(6);
    EXPECT_EQ(move->switcher, Switch::Crouch);
}

TEST_F(PlayerStrike, TheComboCountsToFourAndStartsAgain) {
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        action->AttUp();
        seen.push_back(action->attnum);
    }
    // The fifth call goes from 4 back to 0, so the counter stays within 0 to 4.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 0}));
    // Raises the counter to 1 first, otherwise the reset by AttOver could not be seen.
    action->AttUp();
    action->AttOver();
    EXPECT_EQ(action->attnum, 0);
}

TEST_F(PlayerStrike, WithoutAFigureNoEventDoesAnything) {
    EnemyMoveAi& enemy = Enemy(10, 0);
    // The enemy is in reach and would drop to 5, so its full 10 shows that the event stopped
    // early. IsBullet must likewise leave no object named jian.
    UiManager::_Instance->player = nullptr;
    Strike(5);
    action->AttUp();
    action->IsBullet();
    EXPECT_EQ(enemy.Hp, 10);
    EXPECT_EQ(action->attnum, 0);
    EXPECT_FALSE(engine->scene().Find("jian"));
}

}  // namespace
