// World units dealing with each other: the verb the relation rows choose, the target lists, the
// attack ring, strikes, the dead unit's payout into the save, the countdown and the rebirth.
#include <string>

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/UnitFixture.h"
#include "shell/HintPanel/HintPanelManager.h"
#include "shell/HintPanel/HintPanelView.h"

namespace {

class UnitCombat : public UnitFixture {
protected:
    // `u` fighting `target` as the relation search would have it.
    void Engage(ObjectControlManager& u, ObjectControlManager& target) {
        // The second argument ends up in NumberStr; together with Fight_Stand it says which fight
        // column was chosen, 2 being FightA.
        u.AttackEnemy(target.gameObject(), 2);
    }
    // An empty string stands for both a panel that does not exist yet and one that is hidden, so a
    // test can check that no hint was shown.
    std::string Hint() {
        HintPanelManager* panel = Hub().HintPanelManager.get();
        if (!panel || !Hub().HintPanel->activeSelf()) return "";
        return panel->HintPanelview->HintText->text;
    }
};

}  // namespace

TEST_F(UnitCombat, TheFirstMatchingRelationRowAndColumnChoosesTheVerb) {
    struct Case {
        const char* what;
        std::vector<::Relation> relations;
        ::Ability ability;
        // AbilityId is a position in the ability table, not a row's own number: 1 finds the single
        // row made with 7, while 2 finds nothing in a table of one row.
        int category, abilityId;
        Switcher state;  // NormalIdle: no engagement
        // The code has meaning only together with the state: 1 is a talk in Work_Stand but a hunt
        // in Fight_Stand, and 2 is a pray or a FightA.
        int code;
    };
    // Category 4 lies in both ranges, 3 to 5 and 1 to 9, so with both rows present only their
    // order decides. Within one row the order of the ability columns decides, and a fight comes
    // before a talk.
    const ::Relation near{
        .Name = "Near", .Id = 1, .Nation = false, .Type = 2, .CMin = 3, .CMax = 5};
    const ::Relation far{.Name = "Far", .Id = 2, .Nation = false, .Type = 2, .CMin = 1, .CMax = 9};
    const std::vector<Case> cases = {
        {"fight before talk in one row",
         {near},
         AbilityOf(7, {{&::Ability::Talk, "Near"}, {&::Ability::FightA, "Near"}}),
         4,
         1,
         Switcher::Fight_Stand,
         2},
        {"an earlier row wins",
         {near, far},
         AbilityOf(7, {{&::Ability::Talk, "Near"}, {&::Ability::FightD, "Far"}}),
         4,
         1,
         Switcher::Work_Stand,
         1},
        {"CMin is inside",
         {near},
         AbilityOf(7, {{&::Ability::Hunt, "Near"}}),
         3,
         1,
         Switcher::Fight_Stand,
         1},
        {"CMax is inside",
         {near},
         AbilityOf(7, {{&::Ability::Chop, "Near"}}),
         5,
         1,
         Switcher::Work_Stand,
         6},
        {"above CMax",
         {near},
         AbilityOf(7, {{&::Ability::FightA, "Near"}}),
         6,
         1,
         Switcher::NormalIdle,
         0},
        {"below CMin",
         {near},
         AbilityOf(7, {{&::Ability::FightA, "Near"}}),
         2,
         1,
         Switcher::NormalIdle,
         0},
        {"no ability row at that position",
         {near},
         AbilityOf(1, {{&::Ability::FightA, "Near"}}),
         4,
         2,
         Switcher::NormalIdle,
         0},
        {"a pray", {far}, AbilityOf(7, {{&::Ability::Pray, "Far"}}), 4, 1, Switcher::Work_Stand, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Relations(c.relations, {c.ability});
        ObjectControlManager& u = Unit({0, 0, 0});
        ObjectControlManager& other = Unit({3, 0, 0}, 2);
        u.AbilityId = c.abilityId;
        other.Category = c.category;
        // The log is emptied for each case, so that the pray lines checked below come from this
        // search.
        eng::Log::Clear();
        u.Search(other.gameObject());
        EXPECT_EQ(u.switcher, c.state);
        EXPECT_EQ(u.NumberStr, c.code);
        // A match also puts the other unit in the target list; without one, both the state and the
        // list stay untouched.
        EXPECT_EQ(u.Enemy.size(), c.state == Switcher::NormalIdle ? 0u : 1u);
        if (c.state == Switcher::Work_Stand && c.code == 1) {
            EXPECT_FALSE(other.Response) << "a talk holds the other figure";
        }
        if (c.code == 2 && c.state == Switcher::Work_Stand) {
            EXPECT_TRUE(eng::Log::Contains("祭拜"));
            EXPECT_TRUE(eng::Log::Contains("祭拜开始"));
        }
        // Units are destroyed only at the end of a frame, so the step after this clears them away
        // before the next case puts new ones in the same places.
        eng::Destroy(&RootOf(u));
        eng::Destroy(&RootOf(other));
        Step();
    }
}

TEST_F(UnitCombat, TheNationFlagEngagesOnlyTheSameOrOnlyAnotherNation) {
    for (bool same : {true, false})
        for (float nation : {1.0f, 2.0f}) {
            SCOPED_TRACE(std::string(same ? "same" : "other") + " / nation " +
                         std::to_string(nation));
            // The category range is just 1, which the fixture's units fall into, so the nation
            // alone decides whether the row applies.
            Relations({{.Name = "R", .Id = 1, .Nation = same, .Type = 2, .CMin = 1, .CMax = 1}},
                      {AbilityOf(1, {{&::Ability::FightA, "R"}})});
            ObjectControlManager& u = Unit({0, 0, 0}, 1);
            ObjectControlManager& other = Unit({3, 0, 0}, nation);
            u.Search(other.gameObject());
            // Nation = true engages when the other unit is of nation 1 as well, and Nation = false
            // when it is of nation 2; the other two combinations must leave the list empty.
            EXPECT_EQ(!u.Enemy.empty(), same == (nation == 1.0f));
            eng::Destroy(&RootOf(u));
            eng::Destroy(&RootOf(other));
            Step();
        }
}

TEST_F(UnitCombat, TheTargetListTakesFiveDistinctUnitsAndTheEngagementHappensAllTheSame) {
    ObjectControlManager& u = Unit({0, 0, 0});
    std::vector<ObjectControlManager*> others;
    for (int i = 0; i < 6; ++i) others.push_back(&Unit({2.0f + float(i), 0, 0}, 2));
    for (ObjectControlManager* o : others) u.AddEnemy(o->gameObject());
    // Adding the first unit a second time must change neither side.
    u.AddEnemy(others[0]->gameObject());
    ASSERT_EQ(u.Enemy.size(), 5u);
    EXPECT_EQ(u.Enemy[0].get(), others[0]->gameObject());
    // AddEnemy keeps two lists in step: the target goes into Enemy and the attacker into the
    // target's AttackTarget. A refused target must therefore not record an attacker either.
    EXPECT_EQ(others[0]->AttackTarget.size(), 1u) << "no repeats";
    EXPECT_TRUE(others[5]->AttackTarget.empty()) << "the sixth was refused";
    // The state is put back to idle, so that Fight_Stand below can only come from AttackEnemy.
    // With a full list it still sets the state and the code but adds no sixth entry.
    u.switcher = Switcher::NormalIdle;
    u.AttackEnemy(others[5]->gameObject(), 3);
    EXPECT_EQ(u.switcher, Switcher::Fight_Stand);
    EXPECT_EQ(u.NumberStr, 3);
    EXPECT_EQ(u.Enemy.size(), 5u);
}

TEST_F(UnitCombat, TheAttackRingDecidesBetweenStrikingWalkingAndGivingUp) {
    // Ring of the fixture's units: 0.5 + 0.5 inside, 1.5 + 0.5 outside; a give-up beyond 8.5.
    enum What { Strikes, Closes, Backs, Follows, GivesUp };
    struct Case {
        const char* what;
        glm::vec3 target;  // offset of the target's root from the striker's
        What expect;
    };
    // The distances follow the ring of 1 to 2: both edges strike, 0.75 is too close and 2.5 too
    // far. At 8.5 the striker already gives up while 8.4 still follows. Height counts on its own:
    // 2 apart is followed, 2.5 is not, although both targets are well within 8.5.
    for (const Case& c : {Case{"on the outer edge", {2, 0, 0}, Strikes},
                          Case{"on the inner edge", {1, 0, 0}, Strikes},
                          Case{"inside the inner ring", {0.75f, 0, 0}, Backs},
                          Case{"a little outside", {2.5f, 0, 0}, Follows},
                          Case{"just short of the give-up", {8.4f, 0, 0}, Follows},
                          Case{"8 beyond its body", {8.5f, 0, 0}, GivesUp},
                          Case{"striker 2 above", {3, -2, 0}, Follows},
                          Case{"striker 2.5 above", {3, -2.5f, 0}, GivesUp}}) {
        SCOPED_TRACE(c.what);
        ObjectControlManager& u = Unit({0, 3, 0});
        ObjectControlManager& t = Unit(glm::vec3(0, 3, 0) + c.target, 2);
        // Wandering is switched off, so a change of position comes from the attack movement and
        // not from a walk.
        u.iswalk = t.iswalk = false;
        Engage(u, t);
        const glm::vec3 before = RootOf(u).position();
        const float apart = glm::distance(before, RootOf(t).position());
        // Clears a trigger that engaging may have set, so the flag checked below belongs to
        // MotionAttack.
        Ani(u).ResetTrigger("Attack");
        engine->Frame(0.1f);  // the frame's duration for the walk
        u.MotionAttack(t.gameObject());
        const float now = glm::distance(RootOf(u).position(), RootOf(t).position());
        switch (c.expect) {
            case Strikes:
                EXPECT_TRUE(Ani(u).GetBool("Attack"));
                // A unit inside the ring strikes from where it stands; moving as well would carry
                // it out of a distance that is already right.
                EXPECT_EQ(RootOf(u).position(), before);
                break;
            case Closes:
            case Follows:
                EXPECT_LT(now, apart);
                EXPECT_EQ(u.Enemy.size(), 1u);
                break;
            // Too close means moving away, so the distance has to grow here, the opposite of
            // following.
            case Backs:
                EXPECT_GT(now, apart) << "out to the inner ring";
                break;
            case GivesUp:
                EXPECT_TRUE(u.Enemy.empty());
                EXPECT_EQ(u.switcher, Switcher::NormalIdle);
                // Giving up frees the target to respond again, but clears only the striker's own
                // list.
                EXPECT_TRUE(t.Response);
                EXPECT_EQ(t.AttackTarget.size(), 1u) << "it stays among the target's attackers";
                break;
        }
        eng::Destroy(&RootOf(u));
        eng::Destroy(&RootOf(t));
        Step();
    }
}

// Units at the same point have no direction between them to approach along. Their spots must still
// differ, here by 0.02 along x with the same z, or both would keep making for one place.
TEST_F(UnitCombat, TwoUnitsAtOnePointMakeForSpotsApartAlongX) {
    ObjectControlManager& a = Unit({0, 0, 0});
    ObjectControlManager& b = Unit({0, 0, 0}, 2);
    const glm::vec3 forA = a.AttackSpot(*b.gameObject());
    const glm::vec3 forB = b.AttackSpot(*a.gameObject());
    EXPECT_NEAR(std::abs(forA.x - forB.x), 0.02f, 1e-4f);
    EXPECT_EQ(forA.z, forB.z);
}

TEST_F(UnitCombat, ATargetWithSpotsIsApproachedAtItsFirstStandAngle) {
    // The four spots are stand angles in degrees, and a negative one means that the spot is not
    // set.
    Tables().action = {{.Id = 5, .SpotA = 90, .SpotB = -1, .SpotC = 180, .SpotD = 270}};
    ObjectControlManager& a = Unit({0, 0, 0});
    ObjectControlManager& b = Unit({4, 0, 0}, 2);
    b.ActionId = 5;
    b.angleB = 7;
    b.AttackPoint();
    // One full turn is added before the change to radians: 90 + 360 = 450 degrees, about 7.854.
    // The sine and cosine are the same as for 90.
    EXPECT_NEAR(b.angleA, (90 + 360) * 0.017453292f, 1e-4f);
    EXPECT_EQ(b.angleB, 7) << "a negative spot keeps its angle";
    const glm::vec3 spot = a.AttackSpot(*b.gameObject());
    // The distance is the middle of the attacker's range plus the target's body: (1.5 + 0.5) / 2 +
    // 0.5 = 1.5 with the fixture's values. At 90 degrees the spot therefore lies 1.5 along z from
    // the target, although the attacker stands on its x side.
    const float r = (a.MaxAttRange + a.MinAttRange) / 2 + b.Suffer;
    EXPECT_NEAR(spot.x, b.gameObject()->position().x + std::cos(b.angleA) * r, 1e-4f);
    EXPECT_NEAR(spot.z, b.gameObject()->position().z + std::sin(b.angleA) * r, 1e-4f);
}

TEST_F(UnitCombat, AStrikeTakesAttackLessDefenceAndOnlyALivingTargetIsStruck) {
    struct Case {
        float attack, defence, hp, after;
    };
    // A defence above the attack takes nothing, so 3 on 5 leaves 20 and does not heal to 22. A
    // target with 0.5 HP no longer counts as living: it keeps its 0.5 and does not drop to -3.5.
    for (const Case& c :
         {Case{5, 1, 20, 16}, Case{5, 5, 20, 20}, Case{3, 5, 20, 20}, Case{5, 1, 0.5f, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.attack) + " on " + std::to_string(c.defence));
        ObjectControlManager& u = Unit({0, 0, 0});
        ObjectControlManager& t = Unit({2, 0, 0}, 2);
        Engage(u, t);
        u.Attack = c.attack, t.Defense = c.defence, t.HP = c.hp;
        u.SubtractHp();
        EXPECT_EQ(t.HP, c.after);
        eng::Destroy(&RootOf(u));
        eng::Destroy(&RootOf(t));
        Step();
    }
}

TEST_F(UnitCombat, AStrikeToExactlyZeroKillsStartsTheCountdownAndCleansBothLists) {
    Payout(9101, 99999, {});  // pays nothing
    ObjectControlManager& u = Unit({0, 0, 0});
    ObjectControlManager& t = Unit({2, 0, 0.3f}, 2);
    ObjectControlManager& third = Unit({-2, 0, 0}, 2);
    u.iswalk = t.iswalk = third.iswalk = false;
    // The clock flag starts as true so that the death can be seen to clear it.
    t.Id = 9101, t.RebornType = true, t.isClock = true;
    Engage(u, t);
    // The lists are tied both ways between striker and target, and a third unit attacks the target
    // too. The death has to clean the dead unit's lists and the striker's at once; the third unit
    // cleans its own later.
    t.AddEnemy(u.gameObject());
    third.AddEnemy(t.gameObject());
    // Reaching 0 already counts as dead; HP need not go below it.
    t.HP = 4;
    u.SubtractHp();
    EXPECT_EQ(t.HP, 0);
    EXPECT_TRUE(Ani(t).GetBool("Die"));
    EXPECT_FALSE(t.iswalk || t.isspeed);
    EXPECT_FALSE(t.isClock);
    EXPECT_EQ(t.RTime, t.RebornTime) << "the countdown starts at the death";
    EXPECT_TRUE(t.Enemy.empty() && t.AttackTarget.empty());
    EXPECT_TRUE(u.Enemy.empty());
    EXPECT_EQ(u.switcher, Switcher::NormalIdle);
    // On going back to idle the striker settles on whole coordinates.
    EXPECT_EQ(RootOf(u).localPosition(), glm::round(RootOf(u).position()));
    // The other attacker lets the dead unit go at its next step.
    ASSERT_EQ(third.Enemy.size(), 1u);
    Step();
    EXPECT_TRUE(third.Enemy.empty());
    EXPECT_EQ(third.switcher, Switcher::NormalIdle);
    u.SubtractHp();  // nothing left to strike
    EXPECT_EQ(t.HP, 0);
}

TEST_F(UnitCombat, TargetsThatLeaveTheSceneLeaveBothLists) {
    ObjectControlManager& u = Unit({0, 0, 0});
    ObjectControlManager& a = Unit({3, 0, 0}, 2);
    ObjectControlManager& b = Unit({-3, 0, 0}, 2);
    u.iswalk = a.iswalk = b.iswalk = false;
    Engage(u, a);
    u.AddEnemy(b.gameObject());
    b.AddEnemy(u.gameObject());
    // Removing an object is a different way out than dying: nothing runs on the target's side to
    // clean the lists, so the attacker has to notice the lost reference in its own step.
    eng::Destroy(&RootOf(a));
    Step();  // gone at the end of this frame
    // The second step is needed because the object still exists during the first one; only now can
    // the unit find the reference empty and drop it.
    Step();
    ASSERT_EQ(u.Enemy.size(), 1u);
    EXPECT_EQ(u.Enemy[0].get(), b.gameObject());
    EXPECT_EQ(u.switcher, Switcher::Fight_Stand) << "still engaged with the second";
    eng::Destroy(&RootOf(b));
    Step();
    Step();
    // The second unit was also attacking this one, so its removal has to clear the attackers' list
    // as well as the targets'.
    EXPECT_TRUE(u.Enemy.empty() && u.AttackTarget.empty());
    EXPECT_EQ(u.switcher, Switcher::NormalIdle);
}

TEST_F(UnitCombat, ThePayoutAddsEachKindToTheRecordWithItsHintAndASave) {
    struct Case {
        int product, amount;
        // A pointer to the record's field, so one loop can check a different currency for each
        // product number.
        int ::Archive::*field;
        const char* hint;
    };
    for (const Case& c : {Case{4, 7, &::Archive::Gold, "获得了：海贝7"},
                          Case{9, 2, &::Archive::Crystal, "获得了：水晶2"},
                          Case{3, 3, &::Archive::Wood, "获得了：橡木3"},
                          Case{1, 4, &::Archive::Food, "获得了：食物4"}}) {
        SCOPED_TRACE(c.hint);
        Payout(9101, 9101, {{c.product, c.amount}});
        // Read anew in each case, because the payout is added to what the record holds and does
        // not replace it.
        const int before = Record().*c.field;
        ObjectControlManager& u = Unit({0, 0, 0});
        u.DieDropOut(9101);
        EXPECT_EQ(Record().*c.field, before + c.amount);
        EXPECT_EQ(Hint(), c.hint);
        // Read back from the saved file and not from memory, so a payout that is added but not
        // written would fail here.
        EXPECT_EQ(FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0).*c.field,
                  before + c.amount)
            << "saved";
        eng::Destroy(&RootOf(u));
        Step();
    }
}

TEST_F(UnitCombat, TwoDropRowsOfOneGroupPayBothAndUnknownIdsPayNothing) {
    // Product 5 pays crystal just as 9 does in the test above, so two product numbers lead to the
    // same field.
    Payout(9101, 9101, {{4, 2}, {5, 6}});
    ObjectControlManager& u = Unit({0, 0, 0});
    // A copy of the record, so later payouts do not change the values compared against.
    const ::Archive start = Record();
    u.DieDropOut(9102);
    EXPECT_EQ(Record().Gold, start.Gold);
    EXPECT_EQ(Hint(), "");
    u.DieDropOut(9101);
    EXPECT_EQ(Record().Gold, start.Gold + 2);
    EXPECT_EQ(Record().Crystal, start.Crystal + 6);
    EXPECT_EQ(Hint(), "获得了：水晶6") << "the second hint shows last";
    // The save must hold both amounts; one written after the first row alone would lack the
    // crystal.
    const ::Archive saved = FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0);
    EXPECT_EQ(saved.Gold, start.Gold + 2);
    EXPECT_EQ(saved.Crystal, start.Crystal + 6);
}

TEST_F(UnitCombat, TheCountdownFillsItsButtonAndSchedulesOneRebirth) {
    ObjectControlManager& u = Unit({0, 0, 0});
    u.iswalk = false;
    eng::Object* button = engine->scene().CreateObject("CountDownBtn");
    auto* image = button->AddComponent<eng::Image>();
    u.CountDownBtn = button->AddComponent<eng::Button>();
    u.HP = 0;
    // A countdown at 0 is not running. Clock must leave it alone, or a unit at rest would schedule
    // a rebirth.
    u.RTime = 0;
    u.Clock();
    EXPECT_FALSE(u.IsInvoking("ResurGence")) << "nothing at 0";
    EXPECT_EQ(image->fillAmount, 1);
    u.RTime = 5;
    engine->Frame(0.25f);  // the unit's own step counts down
    EXPECT_NEAR(u.RTime, 4.75f, 1e-4f);
    // The button shows the share of the time still left: 4.75 of 10 seconds is 0.475.
    EXPECT_NEAR(image->fillAmount, 0.475f, 1e-4f);
    u.RTime = 1;
    // From 1 second left, 0.9 s is just short of the end and the next 0.2 s goes past it. Only
    // then is the rebirth scheduled.
    engine->RunSeconds(0.9);
    EXPECT_FALSE(u.IsInvoking("ResurGence"));
    engine->RunSeconds(0.2);
    EXPECT_TRUE(u.IsInvoking("ResurGence"));
    EXPECT_TRUE(Ani(u).GetBool("Resurgence"));
    // The rebirth comes 1.5 s after the countdown's end, about 2.5 s from the start. This wait
    // reaches 2.4 s, where HP is still 0, and the next one 2.8 s, where the unit lives again.
    engine->RunSeconds(1.3);
    EXPECT_EQ(u.HP, 0) << "1.5 s after the countdown";
    engine->RunSeconds(0.4);
    EXPECT_EQ(u.HP, u.MaxHp);
    // The countdown is back at its full time, ready for the next death, and no second rebirth is
    // waiting.
    EXPECT_EQ(u.RTime, u.RebornTime);
    EXPECT_FALSE(u.IsInvoking("ResurGence"));
}

TEST_F(UnitCombat, RebirthRestoresEachKindAndOnlyFiguresWalkOn) {
    struct Case {
        // `walks` is the expected value of iswalk and iskai, and `moves` whether the root may
        // change place. Type 5 gets the flags back but stays where it is; types 3 and 4 get
        // neither.
        int type;
        bool walks, moves;
    };
    for (const Case& c : {Case{2, true, true}, Case{1, true, true}, Case{5, true, false},
                          Case{3, false, false}, Case{4, false, false}}) {
        SCOPED_TRACE(c.type);
        // 0.33 is not a whole tenth, so a position that was never rounded would be noticed below.
        ObjectControlManager& u = Unit({0.33f, 0, 0.33f}, 1, c.type);
        // Every value that the rebirth has to restore is first set to something else, so a field
        // it forgets shows up as a failure.
        u.HP = 0, u.isClock = true, u.NumberKong = 3, u.RTime = -0.1f;
        u.iswalk = u.iskai = u.isspeed = false;
        u.switcher = Switcher::Fight_Stand;
        // The walking goal lies 3 ahead, which gives a figure somewhere to go on to.
        u.Place = RootOf(u).position() + glm::vec3(0, 0, 3);
        const glm::vec3 before = RootOf(u).position();
        u.ResurGence();
        EXPECT_EQ(u.HP, u.MaxHp);
        EXPECT_EQ(u.RTime, u.RebornTime);
        EXPECT_FALSE(u.isClock);
        EXPECT_EQ(u.NumberKong, 0);
        EXPECT_EQ(u.switcher, Switcher::NormalIdle);
        // For a type that stays in place isspeed must be true; for a figure the wander step may
        // have changed it already, so it is not checked.
        EXPECT_TRUE(u.isspeed || c.moves) << "a wander step may take a new leg";
        EXPECT_EQ(u.iswalk, c.walks);
        EXPECT_EQ(u.iskai, c.walks);
        if (c.moves) {
            // A rounded coordinate times ten is a whole number: 0.3 gives 3, while the starting
            // 0.33 would give 3.3 and fail.
            const glm::vec3 at = RootOf(u).localPosition();
            EXPECT_NEAR(at.x * 10, std::round(at.x * 10), 1e-3f) << "rounded to a tenth";
        } else {
            // Units that do not move must keep the exact position, without even the rounding.
            EXPECT_EQ(RootOf(u).position(), before);
        }
        eng::Destroy(&RootOf(u));
        Step();
    }
}
