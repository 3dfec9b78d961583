// A prey animal beside the player figure on the real "Main" scene: how it notices the figure
// through its trigger, flees, ignores or fights it by its category, hurts it through its clip
// event, dies once and leaves its carcass, which the figure's work uses up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/sound/AudioSource.h"
#include "player/PlayerAction.h"
#include "player/PreyMoveAi.h"
#include "player/WorkFixture.h"

namespace {

// Plays one prey animal against the standing figure, by running frames and by calling its entry
// points directly. A test first puts the work rule into the tables with Rule, then calls Spawn,
// whose Init comes after the rule is in place. Steps lets the animal act, Kill turns it into the
// figure's target carcass, and Work fires the figure's clip event on that target. The tables, the
// player's record and the hub outlive a single animal, so tests that loop over cases reset what
// they changed and destroy the animal before the next one.
class Prey : public WorkFixture {
protected:
    // The rule and the kill task both name the animal through NpcId, so the three rows only belong
    // together while Spawn, Rule and KillTask use these same ids.
    static constexpr int kAnimal = 9801, kRule = 9802, kKillTask = 9803;

    // An animal `offset` from the figure, facing along `facing`, its notice trigger `reach` wide.
    PreyMoveAi& Spawn(glm::vec3 offset, int category, glm::vec3 facing = {-1, 0, 0},
                      float reach = 10) {
        eng::Object* o = engine->scene().CreateObject("Deer");
        o->SetTag("Prey");
        o->SetLayer(21);
        o->SetPosition(kStand + offset);
        // With the default facing of -x, an animal placed at a positive x offset looks straight at
        // the figure.
        o->LookAt(o->position() + facing);
        o->AddComponent<eng::CapsuleCollider>();
        auto* notice = o->AddComponent<eng::SphereCollider>();
        notice->isTrigger = true;
        // This radius decides whether the figure is noticed without help: tests that drive the
        // animal by hand pass 0.1 or place it 30 away, out of the default 10.
        notice->radius = reach;
        o->AddComponent<eng::Animator>();
        o->AddComponent<eng::AudioSource>();
        engine->scene().CreateObject("Jsy")->SetParent(o, false);
        auto* prey = o->AddComponent<PreyMoveAi>();
        prey->Id = kAnimal;
        prey->Type = 8;
        prey->Category = category;
        prey->RunSpeed = 4;
        prey->PlantKind = true;
        prey->ToilId = kRule;
        // Init runs after the fields are filled in, ToilId among them, and the rule row must
        // already be in the tables if the animal is to have one.
        prey->Init();
        return *prey;
    }
    // The carcass's rule: `uses` uses, 2 energy and one item each, 15 gold and 5 experience.
    void Rule(int uses, int del) {
        ::Toil rule = Row(kRule, 0, "Pick");
        rule.NpcId = kAnimal;
        // A positive count is used up one work at a time; -1 stands for unlimited, which still
        // yields only once.
        rule.Num = uses;
        rule.CostEp = 2;
        rule.PropId = kItem;
        rule.PropQTY = 1;
        rule.Gold = 15;
        rule.Exp = 5;
        // With 0 the used-up carcass goes at once; with 1 it stays until its 20 seconds are over.
        rule.Del = del;
        Tables().toil.push_back(rule);
    }
    ::PlayrTask& KillTask() {
        ::Task row;
        row.Id = kKillTask;
        row.Type = 1;
        row.NpcId = kAnimal;
        row.NpcNum = 3;
        Tables().task.push_back(row);
        auto& tasks = UiManager::_Instance->playerdata->PlayrTask;
        tasks.push_back({});
        tasks.back().Id = row.Id;
        tasks.back().State = 1;
        // The reference points into the player's task list, so it must not be used once that list
        // is cleared or grows.
        return tasks.back();
    }
    static eng::Animator& Ani(PreyMoveAi& p) {
        return *p.gameObject()->GetComponent<eng::Animator>();
    }
    void Steps(int n) {
        // A frame here lasts one fixed step, so a span in seconds is turned into a count by
        // dividing by fixedDeltaTime.
        for (int i = 0; i < n; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }
    // The figure's work event on its target, as its clip calls it.
    void Work() { figure->Find("Body")->GetComponent<PlayerAction>()->PlayerWork(); }
    // Kills the animal and lets its carcass settle; the figure then targets it.
    void Kill(PreyMoveAi& p) {
        // Setting Hp directly bypasses the strike, so whatever a strike does besides taking
        // health, such as counting the kill for a task, does not happen here.
        p.Hp = 0;
        Steps(2);
        move->go = p.gameObject();
        // The stores are refilled after the death, giving the cost checks known starting points of
        // 100 energy and 10 items.
        Record().PlayerPower = 100;
        Held(kItem) = 10;
    }
};

TEST_F(Prey, ACategoryTwoAnimalIgnoresTheFigurePassingByButFightsBackOnceHit) {
    Rule(1, 1);
    PreyMoveAi& p = Spawn({3, 0, 0}, 2);
    const glm::vec3 start = p.gameObject()->position();
    // The figure is 3 away, well inside the trigger of 10, so standing still here is the
    // category's choice and not a missed notice.
    Steps(20);
    EXPECT_FALSE(p.isAtt);
    EXPECT_EQ(p.gameObject()->position(), start);

    p.ByAtt(figure);
    EXPECT_TRUE(p.isAtt);
    Steps(30);
    EXPECT_LT(glm::distance(p.gameObject()->position(), figure->position()), PreyMoveAi::kReach);
    EXPECT_TRUE(p.isBusy);
    EXPECT_TRUE(Ani(p).GetBool("Combat"));
}

TEST_F(Prey, ACategoryOneAnimalFleesFiveUnitsStraightAwayAndStopsThere) {
    Rule(1, 1);
    PreyMoveAi& p = Spawn({3, 0, 0}, 1, {-1, 0, 0}, 5);
    const glm::vec3 start = p.gameObject()->position();
    Steps(2);
    ASSERT_TRUE(p.isAtt);
    const glm::vec3 end = p.End;
    // The figure stands 3 to the animal's -x side, so straight away is +x. The flight ends 8 from
    // the figure, outside the trigger of 5, so no second flight starts before the final checks.
    EXPECT_NEAR(end.x, start.x + 5, 1e-4);
    EXPECT_NEAR(end.z, start.z, 1e-4);
    EXPECT_FLOAT_EQ(end.y, PreyMoveAi::kGroundHeight);
    Steps(10);
    EXPECT_EQ(p.End, end) << "no new flight while the figure stays in the trigger";
    Steps(60);
    EXPECT_FALSE(p.isAtt);
    EXPECT_FALSE(p.Go);
    EXPECT_LT(glm::distance(p.gameObject()->position(), end), PreyMoveAi::kArrived);
    EXPECT_EQ(Ani(p).GetFloat("Speed"), 0);
}

TEST_F(Prey, ACrouchedFigureIsNoticedOnlyNearerThanThreeInFrontAndIsMadeToStand) {
    Rule(1, 1);
    struct Case {
        const char* what;
        int category;
        glm::vec3 offset, facing;
        bool noticed;
    };
    // The distance limit is exclusive: 3 in front goes unnoticed, 2 is noticed. Behind is tested
    // at 2, near enough that only the facing can explain the result.
    for (const Case& c : {Case{"behind", 1, {2, 0, 0}, {1, 0, 0}, false},
                          Case{"3 in front", 1, {3, 0, 0}, {-1, 0, 0}, false},
                          Case{"2 in front", 1, {2, 0, 0}, {-1, 0, 0}, true},
                          Case{"2 in front of a fighter", 3, {2, 0, 0}, {-1, 0, 0}, true},
                          Case{"2 in front of an ignorer", 2, {2, 0, 0}, {-1, 0, 0}, false}}) {
        SCOPED_TRACE(c.what);
        // A case that was noticed leaves the figure standing, so it is crouched again only when
        // needed.
        if (move->switcher != Switch::Crouch) hud->Skill();
        ASSERT_EQ(move->switcher, Switch::Crouch);
        PreyMoveAi& p = Spawn(c.offset, c.category, c.facing);
        Steps(1);
        EXPECT_EQ(p.isAtt, c.noticed);
        EXPECT_EQ(move->switcher != Switch::Crouch, c.noticed) << "made to stand";
        engine->scene().DestroyImmediate(p.gameObject());
    }
}

TEST_F(Prey, ItsHitTakesItsAttackWithoutDefenceUpToTwoUnitsWhileAttacksAreOn) {
    Rule(1, 1);
    struct Case {
        float apart;
        bool attacksOn;
        int lost;
    };
    // The reach is inclusive: at exactly 2 the blow takes 4 and leaves 16, at 2.1 it takes
    // nothing. A defence of 9 would swallow the attack of 4 if it counted.
    for (const Case& c :
         {Case{1.5f, true, 4}, Case{2, true, 4}, Case{2.1f, true, 0}, Case{1.5f, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.apart) + (c.attacksOn ? " on" : " off"));
        PreyMoveAi& p = Spawn({c.apart, 0, 0}, 3, {-1, 0, 0}, 0.1f);
        p.Go = figure;
        p.Attack = 4;
        Record().Defense = 9;
        // Health is held both in the record and on the figure, and a blow must keep the two equal.
        Record().Hp = move->Hp = 20;
        UiManager::_Instance->isWhetherAttack = c.attacksOn;
        p.SubtractHp();
        EXPECT_EQ(Record().Hp, 20 - c.lost);
        EXPECT_EQ(move->Hp, Record().Hp);
        engine->scene().DestroyImmediate(p.gameObject());
    }
    // The last case switched attacks off; they are on again so that only the figure's death can
    // stop the next blow.
    UiManager::_Instance->isWhetherAttack = true;
    PreyMoveAi& p = Spawn({1, 0, 0}, 3, {-1, 0, 0}, 0.1f);
    p.Go = figure;
    Record().Hp = 0;
    p.SubtractHp();
    EXPECT_EQ(Record().Hp, 0) << "nothing on a dead figure";
}

TEST_F(Prey, DiesOnceWithItsExperienceAndItsCarcassLeavesTwentySecondsLater) {
    Rule(1, 1);
    Record().LV = 1;
    Record().Exp = 0;
    PreyMoveAi& p = Spawn({30, 0, 0}, 1);
    p.DieExp = 7;
    // The reference turns false when the object is destroyed, so it can still be asked about after
    // the animal is gone.
    eng::Ref<eng::Object> body(p.gameObject());
    Kill(p);
    EXPECT_EQ(p.Form, 1);
    EXPECT_EQ(body->layer(), 22);
    EXPECT_EQ(body->tag(), "Prey");
    EXPECT_EQ(body->Find("Jsy"), nullptr);
    EXPECT_TRUE(Ani(p).GetBool("isDel"));
    EXPECT_EQ(Record().Exp, 7);
    // Together with the two frames in Kill this stays short of 20 seconds; the further second
    // below passes it.
    Steps(int(19.5f / eng::Time::fixedDeltaTime()));
    EXPECT_TRUE(body);
    EXPECT_EQ(Record().Exp, 7) << "paid once";
    Steps(int(1 / eng::Time::fixedDeltaTime()));
    EXPECT_FALSE(body);
}

TEST_F(Prey, ACarcassPaysOnlyCostsUntilItsLastUseAndAnUnlimitedOneYieldsOnce) {
    struct Case {
        int uses;
        std::vector<int> goldAfterEachWork;
    };
    // The last work in either case is one too many. Three uses pay 0, 0, then 15, and the fourth
    // adds nothing; the unlimited carcass pays 15 at its first work and nothing at its second.
    for (const Case& c : {Case{3, {0, 0, 15, 15}}, Case{-1, {15, 15}}}) {
        SCOPED_TRACE(c.uses);
        // Rules share one id, so the previous case's row must go before the new one is added.
        Tables().toil.clear();
        Rule(c.uses, 1);
        PreyMoveAi& p = Spawn({1, 0, 0}, 1, {-1, 0, 0}, 0.1f);
        Kill(p);
        Record().Gold = 0;
        int work = 0;
        for (int gold : c.goldAfterEachWork) {
            SCOPED_TRACE(work);
            Work();
            EXPECT_EQ(Record().Gold, gold);
            ++work;
        }
        // The refused work must cost nothing either: three uses leave 94 energy and 7 items, the
        // unlimited carcass 98 and 9.
        const int paidUses = c.uses > 0 ? c.uses : 1;
        EXPECT_EQ(Record().PlayerPower, 100 - 2 * paidUses);
        EXPECT_EQ(Held(kItem), 10 - paidUses);
        EXPECT_EQ(p.toilstate, Toilstate::ToilFalse);
        engine->scene().DestroyImmediate(p.gameObject());
    }
}

TEST_F(Prey, AUsedUpCarcassLeavesByItsRuleAndItsKillCountsOnce) {
    struct Case {
        int del;
        bool staysAWhile;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.del);
        Tables().toil.clear();
        Rule(1, c.del);
        ::PlayrTask& task = KillTask();
        task.Number = 1;  // the kill itself, counted by the strike
        PreyMoveAi& p = Spawn({1, 0, 0}, 1, {-1, 0, 0}, 0.1f);
        eng::Ref<eng::Object> body(p.gameObject());
        Kill(p);
        Work();
        // Using it up also clears the figure's target and the HUD's action, even when the carcass
        // itself stays.
        EXPECT_FALSE(move->go);
        EXPECT_EQ(hud->Opt, 0);
        // Working the carcass to its end must not count as a second kill.
        EXPECT_EQ(task.Number, 1);
        Steps(2);
        EXPECT_EQ(bool(body), c.staysAWhile);
        if (body) {
            EXPECT_EQ(body->layer(), 30);
        }
        Steps(int(20 / eng::Time::fixedDeltaTime()));
        EXPECT_FALSE(body);
        UiManager::_Instance->playerdata->PlayrTask.clear();
    }
}

TEST_F(Prey, WithoutAWorkRuleItStillLivesAndDiesButLeavesNoCarcassToWork) {
    Record().LV = 1;
    Record().Exp = 0;
    PreyMoveAi& p = Spawn({30, 0, 0}, 1);  // no Toil row: Init must not throw
    p.DieExp = 3;
    EXPECT_EQ(p.TimesNumber, 0);
    Kill(p);
    EXPECT_EQ(Record().Exp, 3);
    // With a rule the carcass keeps the tag Prey; without one it loses it.
    EXPECT_EQ(p.gameObject()->tag(), "Untagged");
    const int gold = Record().Gold;
    // Called directly, since the work must pay nothing even if it is reached.
    p.BotanyOne();
    EXPECT_EQ(Record().Gold, gold);
}

TEST_F(Prey, TheGuideHookSavesAndEndsItsTimedCalls) {
    Rule(1, 1);
    PreyMoveAi& p = Spawn({30, 0, 0}, 1);
    Record().Gold = 4321;
    // A call left pending for 10 seconds shows that the hook cancels it, and the unusual gold
    // amount shows that the file was really written.
    p.Invoke("GuideR", 10);
    EXPECT_TRUE(p.CallMethod("GuideR"));
    EXPECT_FALSE(p.IsInvoking("GuideR"));
    EXPECT_EQ(FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0).Gold, 4321);
}

TEST_F(Prey, AnObstacleEnteringItsTriggerTurnsAFlightAsideAndOnlyALiveFigureEngagesIt) {
    Rule(1, 1);
    PreyMoveAi& p = Spawn({30, 0, 0}, 1, {0, 0, 1}, 0.1f);
    eng::Object& self = *p.gameObject();
    eng::Object* rock = engine->scene().CreateObject("Rock");
    rock->SetTag("CJZD");
    auto* solid = rock->AddComponent<eng::CapsuleCollider>();
    // Taken before the trigger calls, so the expected side does not depend on any turn they cause.
    const glm::vec3 right = self.right();
    p.OnTriggerStay(solid);
    EXPECT_EQ(p.End, glm::vec3(0)) << "only on entry";
    p.OnTriggerEnter(solid);
    const glm::vec3 aside = p.End - self.position();
    // Height is dropped because End lies at ground height; a dot product of 1 between unit vectors
    // means the same direction.
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec3(aside.x, 0, aside.z)), right), 1, 1e-4);
    EXPECT_EQ(p.End.y, PreyMoveAi::kGroundHeight);
    EXPECT_FALSE(p.isAtt) << "an obstacle is no reason to flee";

    eng::Object* stranger = engine->scene().CreateObject("Stranger");
    p.ByAtt(stranger);
    EXPECT_FALSE(p.isAtt) << "not tagged Role";
    Record().Hp = 0;
    p.ByAtt(figure);
    EXPECT_FALSE(p.isAtt) << "a dead player";
    Record().Hp = 10;
    p.ByAtt(figure);
    EXPECT_TRUE(p.isAtt);
    EXPECT_TRUE(p.Go == figure);
}

}  // namespace
