// The figure's attacks on the real "Main" scene: what each weapon does against each kind of
// target (the clip, energy, ammunition, the crouch callback, the hints), when the figure turns
// to its target, and the bow's draw and release.
#include <gtest/gtest.h>

#include <functional>

#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/anim/Animator.h"
#include "platform/core/Checked.h"
#include "platform/core/Notice.h"
#include "platform/physics/BoxCollider.h"
#include "player/AttackHints.h"
#include "player/EnemyMoveAi.h"
#include "player/FigureInMainFixture.h"
#include "player/PlayerAction.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "shell/Rows.h"
#include "shell/SlotBuilder.h"
#include "shell/ToolsUi.h"

namespace {

// Each test brings the figure to a known idle state, puts a weapon in its hand with ammunition and
// a target as needed, calls an attack method, and reads back what was spent, played, scheduled or
// shown. PlayerAttack serves the attack button, while the bow goes through PlayerArchery for the
// draw and Archery for the release. Reset must come before a case's own arrangement, because it
// empties the quiver, drops the target and restores the weapon tables.
constexpr int kClub = 0, kBow = 2, kGun = 3, kBareHands = 1;
constexpr int kArrow = 47, kShot = 65;

class PlayerAttack : public FigureInMain {
public:  // the cases' arrangements reach into the fixture
    void SetUp() override {
        FigureInMain::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked before move is used.
        if (HasFatalFailure()) return;
        action = move->BodyAction();
        ASSERT_TRUE(action);
        Record().Attack = 7;
        // Copies of the untouched rows, taken before the first Reset, which writes them back.
        // Cases edit ranges and ammunition needs or clear the owned weapons.
        weapons = Tables().weapon;
        owned = Slot().AcctonWeapon;
        Reset();
    }
    // Back to an idle figure with 5 energy, nothing in hand, an empty quiver and no target.
    void Reset() {
        move->isBusy = false;
        // Drops calls scheduled by the previous case, so a later IsInvoking speaks for the current
        // attack alone.
        move->CancelInvoke();
        // The figure lets go of its target before the target is destroyed.
        move->go = nullptr;
        for (eng::Object* target : targets) eng::Destroy(target);
        targets.clear();
        engine->RunFrames(1);
        // Energy, tables, pack and notices are set after the frame has run, so nothing that frame
        // does to them carries over into the case.
        Record().PlayerPower = 5;
        Tables().weapon = weapons;
        Slot().AcctonWeapon = owned;
        Pack(kArrow, 0);
        Pack(kShot, 0);
        eng::Notice::Clear();
    }
    ::Archive& Record() { return UiManager::_Instance->PlayerRecord(); }
    ::Data& Slot() { return *Rows::FindById(Tables().Curret->AcctonData, 1); }
    ::Weapon& Weapon(int id) { return *Rows::FindById(Tables().weapon, id); }
    // Writes the record only and checks nothing, which lets cases hold a weapon that is not owned
    // or that has no row.
    void Hold(int weapon) { Record().GearWeapon = weapon; }
    // Sets the count rather than adding to it; the item number is the index into the pack.
    void Pack(int item, int count) { eng::At(Slot().AcctonProp, item, "pack").Quantity = count; }
    eng::Animator& Body() { return *figure->Find("Body")->GetComponent<eng::Animator>(); }
    bool Hinted(int text) { return eng::Notice::Has("toast", Tools::StrHin(text)); }
    // A target of `tag` `distance` ahead along x, picked as the figure's target.
    eng::Object* Target(const std::string& tag, float distance) {
        eng::Object* o = engine->scene().CreateObject("Target" + tag);
        o->SetTag(tag);
        o->SetPosition(kStand + glm::vec3(distance, 0, 0));
        o->AddComponent<eng::BoxCollider>();
        // Only an enemy carries the AI component; other targets are just a tag and a collider.
        if (tag == "Enemy") o->AddComponent<EnemyMoveAi>();
        move->go = o;
        targets.push_back(o);
        return o;
    }
    // Faces along z, away from every target the tests put on the x axis.
    void FaceAway() { figure->LookAt(kStand + glm::vec3(0, 0, 5)); }
    // A forward x above 0.9 means within about 26 degrees of the x axis; after FaceAway it is near
    // 0.
    bool FacesAlongX() const { return figure->forward().x > 0.9f; }

    PlayerAction* action = nullptr;
    std::vector<::Weapon> weapons;
    std::vector<::AcctonWeapon> owned;
    std::vector<eng::Object*> targets;
};

struct AttackCase {
    const char* name;
    int weapon;
    // Runs after Reset and Hold, so it can override anything those two have set.
    std::function<void(PlayerAttack&)> arrange;  // target, pack, energy, weapon rows
    bool attacks;
    int clip;                // the body's "Type" after the attack; -1 unchanged
    bool clearsCrouchLater;  // "CrounchPlayer" scheduled
    int hint;                // 0: no toast
    int arrowsLeft;          // -1: not looked at
};

TEST_F(PlayerAttack, EachWeaponAgainstEachTarget) {
    // A target that is not an enemy stops the attack, but no target at all does not. Bare hands
    // and the gun schedule the crouch callback even when they strike at nothing, the club only
    // against an enemy. One point of energy is enough; at zero the attack is refused with hint
    // 513.
    const std::vector<AttackCase> cases = {
        {"bare hands at nothing", kBareHands, [](PlayerAttack&) {}, true, 9, true, 0, -1},
        {"bare hands at an enemy", kBareHands, [](PlayerAttack& t) { t.Target("Enemy", 1); }, true,
         9, true, 0, -1},
        {"bare hands at a box", kBareHands, [](PlayerAttack& t) { t.Target("Box", 1); }, false, -1,
         false, 0, -1},
        {"no energy", kBareHands, [](PlayerAttack& t) { t.Record().PlayerPower = 0; }, false, -1,
         false, 513, -1},
        {"energy exactly one", kClub, [](PlayerAttack& t) { t.Record().PlayerPower = 1; }, true, 1,
         false, 0, -1},
        {"club at nothing", kClub, [](PlayerAttack&) {}, true, 1, false, 0, -1},
        {"club at an enemy", kClub, [](PlayerAttack& t) { t.Target("Enemy", 0.7f); }, true, 1, true,
         0, -1},
        {"club at a box", kClub, [](PlayerAttack& t) { t.Target("Box", 0.7f); }, false, -1, false,
         0, -1},
        {"gun with its shot at an enemy", kGun,
         [](PlayerAttack& t) {
             t.Pack(kShot, 3);
             t.Target("Enemy", 3);
         },
         true, 3, true, 0, -1},
        {"gun at nothing", kGun, [](PlayerAttack& t) { t.Pack(kShot, 3); }, true, 3, true, 0, -1},
        {"gun at a box", kGun,
         [](PlayerAttack& t) {
             t.Pack(kShot, 3);
             t.Target("Box", 3);
         },
         false, -1, false, 512, -1},
        {"gun short of shot", kGun,
         [](PlayerAttack& t) {
             // The gun now needs 2 shots and the pack holds 1, so the attack is refused. Reset
             // puts the row back for the next case.
             t.Weapon(kGun).PropNum = 2;
             t.Pack(kShot, 1);
         },
         false, -1, false, 511, -1},
        {"bow on the attack button", kBow, [](PlayerAttack& t) { t.Pack(kArrow, 4); }, false, -1,
         false, AttackHints::kBowButton, 4},
        {"an unowned weapon", kClub, [](PlayerAttack& t) { t.Slot().AcctonWeapon.clear(); }, false,
         -1, false, 0, -1},
        {"a weapon no row names", 40, [](PlayerAttack&) {}, false, -1, false, 0, -1},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Hold(c.weapon);
        c.arrange(*this);
        // No attack plays clip -1, so finding it afterwards proves that a refused attack left the
        // body alone.
        Body().SetInteger("Type", -1);
        // Read after arrange, which may have changed both energy and shot.
        const int energy = Record().PlayerPower;
        const int shot = Tools::PropNum(kShot);
        move->PlayerAttack();
        EXPECT_EQ(move->isBusy, c.attacks);
        // An attack costs one energy and a refusal costs nothing.
        EXPECT_EQ(Record().PlayerPower, c.attacks ? energy - 1 : energy);
        EXPECT_EQ(Body().GetInteger("Type"), c.clip);
        EXPECT_EQ(move->IsInvoking("CrounchPlayer"), c.clearsCrouchLater);
        if (c.attacks) {
            EXPECT_EQ(action->Attack, 7);
        }
        if (c.hint) {
            EXPECT_TRUE(Hinted(c.hint));
        }
        // Cases without a hint must stay silent, including refused ones such as the club at a box.
        if (!c.hint) {
            EXPECT_TRUE(eng::Notice::All().empty());
        }
        // Running short of shot raises a second toast that names the missing item.
        if (c.hint == 511) {
            EXPECT_TRUE(Hinted(Tools::PropName(kShot)));
        }
        if (c.arrowsLeft >= 0) {
            EXPECT_EQ(Tools::PropNum(kArrow), c.arrowsLeft);
        }
        if (c.weapon == kGun && c.attacks) {
            EXPECT_EQ(Tools::PropNum(kShot), shot - 1);
        }
    }
}

TEST_F(PlayerAttack, TheFigureTurnsOnlyToATargetBetweenTheWeaponsRanges) {
    Hold(kClub);
    // With the range set to 1..5 below, 0.5 is too near, 3 lies inside and 6 is too far.
    for (const auto& [distance, turns] :
         std::vector<std::pair<float, bool>>{{0.5f, false}, {3, true}, {6, false}}) {
        SCOPED_TRACE(distance);
        // Needed on every pass: the case at 3 units leaves the figure turned along x, and the one
        // at 6 would then look like a turn.
        FaceAway();
        Reset();
        // Set after Reset, which would otherwise restore the shipped ranges.
        Weapon(kClub).MinRange = 1;
        Weapon(kClub).MaxRange = 5;
        Target("Enemy", distance);
        move->PlayerAttack();
        EXPECT_TRUE(move->isBusy) << "the attack starts in every case";
        EXPECT_EQ(FacesAlongX(), turns);
    }
}

TEST_F(PlayerAttack, ACrouchedAttackStrikesThreeTimesAsHard) {
    Hold(kBareHands);
    // Crouches the figure first; the record's attack of 7 then becomes 7 x 3 = 21.
    move->SkillRelease(true);
    move->PlayerAttack();
    EXPECT_EQ(action->Attack, 21);
}

TEST_F(PlayerAttack, TheBowDrawsOnThePressAndShootsAsFarAsItWasHeld) {
    Hold(kBow);
    Pack(kArrow, 2);
    Target("Enemy", 4);
    FaceAway();
    move->PlayerArchery();
    EXPECT_TRUE(move->isBusy);
    EXPECT_TRUE(FacesAlongX()) << "within the bow's reach";
    EXPECT_EQ(Body().GetInteger("Type"), 2);
    EXPECT_TRUE(Body().GetBool("She"));
    // Energy and arrow are paid at the draw, not at the release: 5 becomes 4 and 2 arrows become
    // 1.
    EXPECT_EQ(Record().PlayerPower, 4);
    EXPECT_EQ(Tools::PropNum(kArrow), 1);

    MainPanelCtrl& hud = *MainPanelCtrl::OfHub();
    const float reach = Weapon(kBow).MaxRange;
    // Range grows with the time held and is full from 1 s on: 0.5 s gives half the reach, 3 s no
    // more than 1 s does, and 0 s gives none.
    for (const auto& [held, range] :
         std::vector<std::pair<float, float>>{{0.5f, reach / 2}, {1, reach}, {3, reach}, {0, 0}}) {
        SCOPED_TRACE(held);
        hud.longPress = held;
        move->Archery();
        EXPECT_FLOAT_EQ(action->Range, range);
        EXPECT_FALSE(Body().GetBool("She"));
        // The release uses up the held time, so the next shot starts from zero.
        EXPECT_EQ(hud.longPress, 0);
    }
}

TEST_F(PlayerAttack, TheDrawRefusesWhatIsNoBowOrHasNoArrows) {
    struct DrawCase {
        const char* name;
        int weapon;
        int arrows;
        int energy;
        int hint;
    };
    // The sword and the bare hands have arrows in the pack, so it is the weapon that is refused.
    // Drawing without energy gives no hint, unlike the attack button with its 513.
    for (const DrawCase& c : std::vector<DrawCase>{{"a sword", kClub, 2, 5, 508},
                                                   {"no arrows", kBow, 0, 5, 509},
                                                   {"bare hands", kBareHands, 2, 5, 0},
                                                   {"no energy", kBow, 2, 0, 0}}) {
        SCOPED_TRACE(c.name);
        Reset();
        Hold(c.weapon);
        Pack(kArrow, c.arrows);
        Record().PlayerPower = c.energy;
        move->PlayerArchery();
        EXPECT_FALSE(move->isBusy);
        // A refused draw takes neither energy nor arrows.
        EXPECT_EQ(Record().PlayerPower, c.energy);
        EXPECT_EQ(Tools::PropNum(kArrow), c.arrows);
        if (c.hint) {
            EXPECT_TRUE(Hinted(c.hint));
        }
        if (!c.hint) {
            EXPECT_TRUE(eng::Notice::All().empty());
        }
    }
    // Kept apart from the table, whose cases have no target. Here bow, arrows and energy are all
    // in order, so only the box can cause the refusal.
    Reset();
    Hold(kBow);
    Pack(kArrow, 2);
    Target("Box", 1);
    move->PlayerArchery();
    EXPECT_TRUE(Hinted(512)) << "a bow with arrows aimed at a box";
    EXPECT_FALSE(move->isBusy);
}

}  // namespace
