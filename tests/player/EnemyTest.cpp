// An enemy beside the player figure on the real "Main" scene: how it notices the figure through
// its trigger, chases and strikes by its category, hurts the figure through its clip events,
// stands frozen while attacks are off, and dies once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "player/EnemyMoveAi.h"
#include "player/ReadPanel/ReadPanelManager.h"
#include "player/SectorDetect.h"
#include "player/Trajectory.h"
#include "player/WorkFixture.h"

namespace {

// Each test builds its own enemy with Spawn, then either runs frames with Steps, so that the
// trigger and the enemy's own update act, or calls one of its methods directly, as a clip event
// would. Tests that call methods directly assign the figure as target first, because no frame has
// run to let the trigger do it. The enemy, the figure, the record and the hub's attack switch are
// shared state, so loops over cases destroy their enemy before spawning the next.
class Enemy : public WorkFixture {
protected:
    // An enemy `offset` from the figure, facing along `facing`, its notice trigger 10 wide.
    EnemyMoveAi& Spawn(glm::vec3 offset, glm::vec3 facing = {-1, 0, 0}, int category = 1) {
        // The colliders, the animator and the "Jsy" child are all in place before EnemyMoveAi is
        // added; the death test later checks that this child is gone.
        eng::Object* o = engine->scene().CreateObject("Wolf");
        o->SetTag("Enemy");
        o->SetLayer(21);
        o->SetPosition(kStand + offset);
        // LookAt takes a point, so the direction is added to the position. With the default facing
        // of -x, an enemy placed at a positive x offset looks straight at the figure.
        o->LookAt(o->position() + facing);
        o->AddComponent<eng::CapsuleCollider>();
        auto* notice = o->AddComponent<eng::SphereCollider>();
        notice->isTrigger = true;
        notice->radius = 10;
        o->AddComponent<eng::Animator>();
        engine->scene().CreateObject("Jsy")->SetParent(o, false);
        auto* enemy = o->AddComponent<EnemyMoveAi>();
        enemy->Category = category;
        // A known speed lets a test predict a step: 2 units a second over a 0.02 s step is 0.04
        // units.
        enemy->RunSpeed = 2;
        return *enemy;
    }
    static eng::Animator& Ani(EnemyMoveAi& e) {
        return *e.gameObject()->GetComponent<eng::Animator>();
    }
    // The distance includes height, so it equals the spawn offset only while neither of the two
    // has moved on any axis.
    float Apart(EnemyMoveAi& e) {
        return glm::distance(e.gameObject()->position(), figure->position());
    }
    // Skill toggles the crouch, so this must be called on a standing figure. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void Crouch() {
        hud->Skill();
        ASSERT_EQ(move->switcher, Switch::Crouch);
    }
    // Every frame lasts exactly one fixed step, so n measures simulated time in units of
    // fixedDeltaTime.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }
};

// The angle is the reach to each side of the facing, not the full width: with 60, a target 59
// degrees off is inside and one 61 degrees off is outside. The radius is exclusive, so 3 away with
// radius 3 is outside. Height counts in the angle: {0, 2.9, 0.1} is about 2.9 away, within the
// radius, but some 88 degrees off the facing. A target on the same spot is outside.
TEST(SectorDetectTest, ReachesLessThanTheAngleAndRadiusOffTheFacing) {
    eng::Scene scene;
    eng::Object* attacker = scene.CreateObject("A");
    eng::Object* attacked = scene.CreateObject("B");
    attacker->LookAt({0, 0, 1});  // facing +z
    struct Case {
        glm::vec3 at;
        float angle, radius;
        bool inside;
    };
    // At z = 1, an x of tan(a) lies a degrees off +z. The two points are about 1.94 and 2.06 away,
    // both within radius 3, so only the angle decides between them.
    const float off59 = std::tan(glm::radians(59.0f)), off61 = std::tan(glm::radians(61.0f));
    for (const Case& c : {Case{{0, 0, 2}, 60, 3, true}, Case{{0, 0, 3}, 60, 3, false},
                          Case{{0, 0, -1}, 60, 3, false}, Case{{off59, 0, 1}, 60, 3, true},
                          Case{{off61, 0, 1}, 60, 3, false}, Case{{0, 2.9f, 0.1f}, 60, 3, false},
                          Case{{0, 0, 6.5f}, 60, 7, true}, Case{{0, 0, 0}, 60, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y) + "," +
                     std::to_string(c.at.z));
        attacked->SetPosition(c.at);
        EXPECT_EQ(SectorDetect::UmbrellaAttact(*attacker, *attacked, c.angle, c.radius), c.inside);
    }
}

// The figure lies towards -x from each enemy, so facing +x puts it behind and facing {-1, 0, 1}
// puts it 45 degrees aside. All three offsets are well within the notice trigger of 10, which is
// why the target is set in every case while following depends on distance and facing.
TEST_F(Enemy, ACrouchedFigureIsSpottedOnlyNearerThanThreeInFrontAndIsMadeToStand) {
    struct Case {
        const char* what;
        glm::vec3 offset, facing;
        bool spotted;
    };
    for (const Case& c : {Case{"behind, 2 away", {2, 0, 0}, {1, 0, 0}, false},
                          Case{"3 in front", {3, 0, 0}, {-1, 0, 0}, false},
                          Case{"2.5 at 45 degrees", {2.5f, 0, 0}, {-1, 0, 1}, true}}) {
        SCOPED_TRACE(c.what);
        Crouch();
        EnemyMoveAi& e = Spawn(c.offset, c.facing);
        // With no speed, an enemy that spots the figure stays at the distance of its case during
        // the ten steps.
        e.RunSpeed = 0;
        Steps(10);
        EXPECT_TRUE(e.Go == figure) << "a crouched figure in the trigger is watched";
        EXPECT_EQ(e.IsFollow, c.spotted);
        EXPECT_EQ(e.isYd, c.spotted) << "a figure made to stand alerts it at once";
        EXPECT_EQ(move->switcher == Switch::Crouch, !c.spotted);
        // An unspotted figure is still crouched and has to be stood up, or the toggle in the next
        // Crouch would make it stand instead. A spotted figure is already standing, so toggling
        // here would crouch it.
        if (move->switcher == Switch::Crouch) hud->Skill();
        engine->scene().DestroyImmediate(e.gameObject());
    }
}

// Both limits are tested on the boundary: exactly 6 no longer chases, while exactly 8 still stays
// engaged. At 8.5 the figure is inside the trigger of 10, so the enemy is alerted on the first
// step and drops the engagement in the following ones.
TEST_F(Enemy, AStandingFigureAlertsItThatChasesNearerThanSixAndForgetsBeyondEight) {
    struct Case {
        float apart;
        bool chases, engaged;
    };
    for (const Case& c : {Case{5.5f, true, true}, Case{6, false, true}, Case{8, false, true},
                          Case{8.5f, false, false}}) {
        SCOPED_TRACE("at " + std::to_string(c.apart));
        // It starts out facing +z, at right angles to the figure, so the later check for a facing
        // of -x proves that it turned.
        EnemyMoveAi& e = Spawn({c.apart, 0, 0}, {0, 0, 1});
        e.Category = 0;  // chases and never strikes
        Steps(1);        // noticed
        EXPECT_TRUE(e.isYd);
        Steps(5);
        EXPECT_EQ(e.IsFollow, c.chases);
        EXPECT_EQ(Ani(e).GetBool("isAtt"), c.engaged);
        if (c.chases) {
            EXPECT_LT(Apart(e), c.apart);
        } else {
            EXPECT_FLOAT_EQ(Apart(e), c.apart) << "it stands";
            EXPECT_NEAR(glm::dot(e.gameObject()->forward(), glm::vec3(-1, 0, 0)), 1, 1e-4)
                << "facing the figure";
        }
        engine->scene().DestroyImmediate(e.gameObject());
    }
}

// The loss is attack less defence but at least 1: 9 on 4 takes 5, while 3 on 5 would give -2 and 4
// on 4 would give 0, and both take 1. The reach is exclusive, so at exactly 2 units the same 9 on
// 4 takes nothing.
TEST_F(Enemy, EachHitTakesAttackLessDefenceAtLeastOneAndNothingFromTwoUnits) {
    struct Case {
        int attack, defence;
        float apart;
        int lost;
    };
    for (const Case& c :
         {Case{3, 5, 1.5f, 1}, Case{9, 4, 1.5f, 5}, Case{4, 4, 1.5f, 1}, Case{9, 4, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.attack) + " on " + std::to_string(c.defence) + " at " +
                     std::to_string(c.apart));
        EnemyMoveAi& e = Spawn({c.apart, 0, 0});
        e.Go = figure;
        e.Attack = c.attack;
        Record().Defense = c.defence;
        // The figure and the record each hold a count. Both start at 20 so that the check after
        // the hit can show they are lowered together.
        Record().Hp = move->Hp = 20;
        e.SubtractHp();
        EXPECT_EQ(Record().Hp, 20 - c.lost);
        EXPECT_EQ(move->Hp, Record().Hp);
        engine->scene().DestroyImmediate(e.gameObject());
    }
}

TEST_F(Enemy, AHitNeedsTheFigureAliveAndAttacksOnAndEndsAWorkUnderWay) {
    EnemyMoveAi& e = Spawn({1, 0, 0});
    e.Go = figure;
    e.Attack = 5;
    Record().Hp = move->Hp = 20;
    // The switch belongs to the shared hub, so it is turned back on before the next refusal is
    // tried; otherwise that one could pass for the wrong reason.
    UiManager::_Instance->isWhetherAttack = false;
    e.SubtractHp();
    UiManager::_Instance->isWhetherAttack = true;
    // Only the figure's count is zeroed. The record stays at 20, so one check after both calls
    // covers both refusals.
    move->Hp = 0;
    e.SubtractHp();
    EXPECT_EQ(Record().Hp, 20);

    move->Hp = 20;
    BotanyInteraction& res = Resource(kTimedRow, {0, 0, 1});
    res.TimesNumber = -1;
    // The timed work has to be running before the hit, which the ASSERT makes sure of; otherwise
    // finding it stopped afterwards would prove nothing.
    move->PlayerWork();
    ASSERT_TRUE(ReadPanelManager::Running());
    e.SubtractHp();
    EXPECT_FALSE(ReadPanelManager::Running()) << "the work is lost";
    // Of the three calls only the last one lands: 20 - 5 = 15.
    EXPECT_EQ(Record().Hp, 15);
}

// The arrow carries the enemy's attack of 9 as its harm and is aimed at the figure's position, yet
// 200 steps later the record still holds 20.
TEST_F(Enemy, AnArrowFromFourUnitsFliesAndHurtsNobody) {
    EnemyMoveAi& e = Spawn({4, 0, 0}, {-1, 0, 0}, 2);
    e.Go = figure;
    e.Attack = 9;
    Record().Hp = move->Hp = 20;
    e.IsArchery();
    engine->RunFrames(1);
    auto shots = engine->scene().FindComponents<Trajectory>();
    // A fatal check, because the lines below index the first shot.
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->harm, 9);
    EXPECT_TRUE(shots[0]->iskai);
    EXPECT_NEAR(glm::distance(shots[0]->Pos, figure->position()), 0, 1e-4);
    Steps(200);
    EXPECT_EQ(Record().Hp, 20);
}

// The busy flag is the gate between strikes: it is set when one begins, and OutBusy releases it,
// after which the next step strikes again. Setting the target and IsFollow by hand skips the
// noticing stage.
TEST_F(Enemy, StrikesInRangeOnceAtATimeAndCategoryFourGivesUpFromSix) {
    EnemyMoveAi& e = Spawn({1.5f, 0, 0});
    e.Go = figure;
    e.IsFollow = true;
    Steps(1);
    EXPECT_TRUE(e.isBusy);
    EXPECT_TRUE(Ani(e).GetBool("Attack"));
    EXPECT_EQ(Ani(e).GetInteger("AttType"), 1);
    // The trigger is cleared by hand so that a second strike during the next five steps would show
    // up as set again.
    Ani(e).ResetTrigger("Attack");
    Steps(5);
    EXPECT_FALSE(Ani(e).GetBool("Attack")) << "no new attack while one is under way";
    e.OutBusy();
    Steps(1);
    EXPECT_TRUE(Ani(e).GetBool("Attack"));
    engine->scene().DestroyImmediate(e.gameObject());

    EnemyMoveAi& far = Spawn({6, 0, 0}, {-1, 0, 0}, 4);
    far.Go = figure;
    far.IsFollow = true;
    // No frame has run since the spawn, so the direct call sees exactly 6 units. Category 4 then
    // drops both its target and the chase, which is why both are assigned again before the try
    // from 5 units, where it strikes.
    far.EnemtMover(*figure);
    EXPECT_FALSE(far.Go);
    EXPECT_FALSE(far.IsFollow);
    far.Go = figure;
    far.IsFollow = true;
    far.gameObject()->SetPosition(kStand + glm::vec3(5, 0, 0));
    far.EnemtMover(*figure);
    EXPECT_TRUE(far.isBusy);
    EXPECT_TRUE(Ani(far).GetBool("Attack"));
}

// With attacks off, 100 steps leave the chaser at exactly 5 units. The dead enemy is marked as
// dead, but its countdown stays at the full 10 and starts to fall only once attacks are on again.
TEST_F(Enemy, FrozenWhileAttacksAreOffAndResumesWhereItWas) {
    EnemyMoveAi& chaser = Spawn({5, 0, 0}, {-1, 0, 0}, 0);
    EnemyMoveAi& dead = Spawn({0, 0, 5});
    chaser.Go = figure;
    chaser.IsFollow = true;
    dead.Hp = 0;
    UiManager::_Instance->isWhetherAttack = false;
    Steps(100);
    EXPECT_FLOAT_EQ(Apart(chaser), 5);
    EXPECT_FALSE(dead.isTrue) << "death is handled even so";
    EXPECT_FLOAT_EQ(dead.OverTime, 10);
    UiManager::_Instance->isWhetherAttack = true;
    Steps(10);
    EXPECT_LT(Apart(chaser), 5);
    EXPECT_LT(dead.OverTime, 10);
}

TEST_F(Enemy, DiesOncePayingItsExperienceAndLeavesTenSecondsLater) {
    Record().LV = 1;
    Record().Exp = 0;
    EnemyMoveAi& e = Spawn({3, 0, 0});
    e.DieExp = 7;
    eng::Object* body = e.gameObject();
    // The reference can tell when the object has been destroyed, which the raw pointer cannot. The
    // pointer is used only up to the checks made while the body still exists.
    eng::Ref<eng::Object> alive(body);
    Steps(2);
    // A value below zero, not just exactly zero, has to count as death.
    e.Hp = -3;
    Steps(2);
    EXPECT_EQ(Record().Exp, 7);
    EXPECT_EQ(body->Find("Jsy"), nullptr);
    EXPECT_FALSE(body->GetComponent<eng::CapsuleCollider>()->enabled());
    EXPECT_TRUE(Ani(e).GetBool("isDel"));
    EXPECT_FALSE(e.Go);
    // At 0.02 s a step this is about 475 steps. With the two since death that makes some 9.54 s,
    // just short of ten; the 30 steps further down add 0.6 s and pass it.
    Steps(int(9.5f / eng::Time::fixedDeltaTime()));
    EXPECT_TRUE(alive);
    EXPECT_EQ(Record().Exp, 7) << "paid once";
    Steps(30);
    EXPECT_FALSE(alive);
}

// The first three calls count 1, 2, 3. The fourth draws a new start, so only its range of 0 to 2
// can be checked. The animator's integer has to match the field after each change.
TEST_F(Enemy, TheComboClimbsToThreeThenStartsAgainFromADraw) {
    EnemyMoveAi& e = Spawn({3, 0, 0});
    for (int expected : {1, 2, 3}) {
        e.AttNumUp();
        EXPECT_EQ(e.AttNum, expected);
        EXPECT_EQ(Ani(e).GetInteger("AttNum"), expected);
    }
    e.AttNumUp();
    EXPECT_GE(e.AttNum, 0);
    EXPECT_LE(e.AttNum, 2);
    EXPECT_EQ(Ani(e).GetInteger("AttNum"), e.AttNum);
}

// FindLeave goes 5 along x and 5 along z, each away from the obstacle's side: the rock at +1, -1
// gives an end at -5, +5. The end's height is an absolute 2, not an offset from the enemy.
TEST_F(Enemy, DetoursEndFiveAwayAtHeightTwoAndAreWalkedFirst) {
    EnemyMoveAi& e = Spawn({3, 0, 0}, {0, 0, 1}, 0);
    eng::Object& self = *e.gameObject();
    eng::Object* rock = engine->scene().CreateObject("CJZD");
    rock->SetPosition(self.position() + glm::vec3(1, 0, -1));
    e.FindLeave(rock);
    EXPECT_EQ(e.End, glm::vec3(self.position().x - 5, 2, self.position().z + 5));
    EXPECT_TRUE(e.Dbzudang);
    // The facing is set anew, and the right-hand direction is read before FindOther runs, so the
    // expected side does not depend on turns made by either call.
    e.gameObject()->LookAt(self.position() + glm::vec3(0, 0, 1));
    const glm::vec3 right = self.right();
    e.FindOther(nullptr);
    // Off to its right; the enemy's height is part of the vector scaled to 5, so at height 2
    // the end lies 5 / sqrt(5) aside.
    const glm::vec3 aside = e.End - self.position();
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec3(aside.x, 0, aside.z)), right), 1, 1e-4);
    // One part sideways and 2 of height make a vector of length sqrt(5). Scaled to 5, it keeps 5 /
    // 2.236 = 2.236 along the ground.
    EXPECT_NEAR(glm::length(glm::vec2(aside.x, aside.z)), 5 / std::sqrt(5.0f), 1e-3);
    EXPECT_EQ(e.End.y, 2);
    const glm::vec3 before = self.position();
    // One direct call is one step of movement, so the distance covered is speed times step, 2 *
    // 0.02 = 0.04.
    e.EnemtMover(*figure);
    EXPECT_NEAR(glm::distance(self.position(), before), 2 * eng::Time::fixedDeltaTime(), 1e-4)
        << "toward the detour's end, not the figure";
}

}  // namespace
