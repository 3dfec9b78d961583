// Fighting in the Harbour's wilds as the player meets it: the figure brought out at the camp, the
// circle to the practice dummy, the attack button swinging the held weapon with its number over
// the dummy, a crouched blow three times as strong that stands the figure up, and the bow drawn
// by holding its button and loosed on letting go.
#include <gtest/gtest.h>

#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/core/Checked.h"
#include "platform/ui/Text.h"
#include "player/CombatTools.h"
#include "player/EnemyMoveAi.h"
#include "player/HarbourPlayFixture.h"
#include "player/PlayerAction.h"
#include "player/PlayerMoveAi.h"
#include "player/Trajectory.h"
#include "progression/GatherPanel/GatherPanelItem.h"
#include "shell/Rows.h"

namespace {

// The first two are weapon ids, and 0 is a real weapon here, not an empty hand. kArrow is the
// arrows' position in the pack.
constexpr int kClub = 0, kBow = 2, kArrow = 47;

class CombatPlay : public HarbourPlay {
protected:
    // The save already holds the club, so the first test can strike without visiting the wardrobe,
    // and the bow test has to change weapons to pass.
    void Prepare(::Data& slot) override { slot.AcctonArchive[0].GearWeapon = kClub; }
    std::vector<Trajectory*> Arrows() {
        std::vector<Trajectory*> out;
        // Flights already marked for destruction are left out, since the scene can still list them
        // until a frame removes them.
        for (Trajectory* flight : engine->scene().FindComponents<Trajectory>())
            if (!flight->gameObject()->destroyPending()) out.push_back(flight);
        return out;
    }
    // The practice dummy of the wilds, and the circle that lands the figure on it.
    EnemyMoveAi* Dummy() {
        // Returns the first enemy of this category, or null when there is none, so callers assert
        // the result before using it.
        for (EnemyMoveAi* enemy : engine->scene().FindComponents<EnemyMoveAi>())
            if (enemy->Category == 5) return enemy;
        return nullptr;
    }
    void CircleTo(const eng::Object& target) {
        const glm::vec3 at = target.position();
        // A circle fits when it shares the target's z and lies at most one unit away in x; the
        // hundredths absorb rounding. For a target at x 10, z 20, a circle at (9, 20) fits and one
        // at (10, 20.5) does not. The first fit is used.
        for (const ::Matrix& row : Tables().matrix)
            if (row.MapId == 201 && std::abs(row.PosZ - at.z) < 0.01f &&
                std::abs(row.PosX - at.x) <= 1.01f) {
                Circle(row.Id);
                return;
            }
        // This records a failure without ending the test, so the steps after it still run from
        // wherever the figure stands.
        ADD_FAILURE() << "no circle lands on " << target.name();
    }
};

TEST_F(CombatPlay, TheClubStrikesTheDummyAndACrouchedBlowStrikesThreeTimesAsHard) {
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Out\nframes 2\n"), 0) << log.str();
    EnemyMoveAi* dummy = Dummy();
    ASSERT_TRUE(dummy) << "the practice dummy stands in the wilds";
    dummy->Hp = 1000;  // enough to take both blows
    CircleTo(*dummy->gameObject());
    ASSERT_EQ(Play("frames 2\ntap Canvas/Camp/Bg/Find\n"), 0) << log.str();
    PlayerMoveAi* move = Move();
    ASSERT_EQ(move->go.get(), dummy->gameObject());
    EXPECT_TRUE(move->isAttack);

    const int attack = Record().Attack;
    // With the attack above the defence the expected damage is a plain positive difference. An
    // attack of 12 against a defence of 2 takes 10 and leaves 990.
    ASSERT_GT(attack, dummy->Def);
    // The club's clip lands its blow 0.3 s in; its number rises over the dummy for a moment.
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Attack\nwait 0.35\n"), 0) << log.str();
    EXPECT_EQ(dummy->Hp, 1000 - (attack - dummy->Def)) << "the hit frame of the club's clip";
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u) << "one number over the dummy";
    EXPECT_EQ(numbers[0]->text, std::to_string(attack - dummy->Def));
    EXPECT_EQ(numbers[0]->color, Tools::kPlayerHitColour) << "yellow: the player struck";
    ASSERT_EQ(Play("wait 1\n"), 0);
    EXPECT_FALSE(move->isBusy) << "the clip's end frees the figure";
    // Down from 20, one for the circle and one for the blow.
    EXPECT_EQ(Record().PlayerPower, 18) << "a circle and a blow";

    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Crouch\n"), 0);
    ASSERT_EQ(move->switcher, Switch::Crouch);
    const int before = dummy->Hp;
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Attack\nwait 1\n"), 0) << log.str();
    // The tripling applies to the attack before the defence comes off: 12 against 2 takes 3 * 12 -
    // 2 = 34, not 3 * 10 = 30.
    EXPECT_EQ(before - dummy->Hp, 3 * attack - dummy->Def);
    EXPECT_EQ(move->switcher, Switch::NormalIdle) << "stood up, and the clip ended the strike";
    EXPECT_EQ(move->speed, move->Ospeed);
}

TEST_F(CombatPlay, TheBowWornInTheWardrobeIsDrawnByHoldingItsButtonAndLoosedOnLettingGo) {
    Rows::FindById(Slot().AcctonWeapon, kBow)->State = 2;  // owned
    // Three arrows, so that one shot leaves 2 and a pack emptied by mistake would show.
    eng::At(Slot().AcctonProp, kArrow, "pack").Quantity = 3;
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Out\nframes 2\n"), 0) << log.str();
    UiManager::_Instance->InitAccoutDesPanel();
    ASSERT_EQ(Play("tap Canvas/AccoutDesPanel/Bg/Gear/Weapon\nframes 1\n"), 0) << log.str();
    bool worn = false;
    for (GatherPanelItem* row : engine->scene().FindComponents<GatherPanelItem>())
        if (row->ID == kBow) {
            // The row is pressed through its own handler instead of a tap, because it is found by
            // weapon id and not by a path.
            row->OnChick();
            worn = true;
        }
    ASSERT_TRUE(worn) << "the wardrobe lists the bow";
    ASSERT_EQ(Record().GearWeapon, kBow);
    // The panels are closed in the reverse of the order they opened, the weapon list first, before
    // play returns to the camp's buttons.
    ASSERT_EQ(Play("tap Canvas/GatherPanel/Bg/BackBtn\ntap Canvas/AccoutDesPanel/Bg/BackBtn\n"
                   "frames 1\n"),
              0)
        << log.str();

    EnemyMoveAi* dummy = Dummy();
    ASSERT_TRUE(dummy);
    CircleTo(*dummy->gameObject());
    ASSERT_EQ(Play("frames 2\ntap Canvas/Camp/Bg/Find\n"), 0) << log.str();
    // Read after the circle has taken its energy, so the difference below is the cost of the shot
    // alone.
    const int energy = Record().PlayerPower;
    // A drag that starts and ends on the same button is a hold of 1.5 s, and its end is the
    // release that looses the arrow.
    ASSERT_EQ(Play("drag Canvas/Camp/Bg/Bow Canvas/Camp/Bg/Bow 1.5\nframes 3\n"), 0) << log.str();
    EXPECT_EQ(Record().PlayerPower, energy - 1);
    EXPECT_EQ(Tools::PropNum(kArrow), 2);
    ASSERT_EQ(Arrows().size(), 1u) << "the release loosed one arrow";
    ASSERT_EQ(Play("wait 1\n"), 0);
    ASSERT_EQ(Arrows().size(), 1u);
    // The list is a temporary, but it holds pointers, so the reference stays good until the arrow
    // itself is destroyed; nothing may use it after the 2.2 s wait below.
    Trajectory& arrow = *Arrows().front();
    EXPECT_TRUE(arrow.isD) << "landed";
    const glm::vec3 from = Move()->gameObject()->position();
    const glm::vec3 target = dummy->gameObject()->position();
    // Distances are measured over the ground, with z in the second component, so the arrow's drop
    // in height does not count as flight.
    const glm::vec2 flown(arrow.gameObject()->position().x - from.x,
                          arrow.gameObject()->position().z - from.z);
    EXPECT_GT(glm::length(flown),
              glm::distance(glm::vec2(from.x, from.z), glm::vec2(target.x, target.z)))
        << "beyond the dummy";
    // The arrow had landed before this wait began, so 2.2 s is sure to cover the 2 s it stays.
    ASSERT_EQ(Play("wait 2.2\n"), 0);
    EXPECT_TRUE(Arrows().empty()) << "gone 2 s after it landed";
}

}  // namespace
