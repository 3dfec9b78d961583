// Prey of the Harbour's wilds as the player meets them, the figure brought out at the camp and
// taken by a spot's circle: the sheep grazes on beside it until shot down where it stands, with
// its experience in the file, and its carcass is worked for wool and gold (the pack in the file)
// and is gone 20 s after the death; the goose flees five steps straight away from the figure;
// the ram charges, butts for its attack, springs back from its blow, and its carcass yields once
// to a timed work.
#include <gtest/gtest.h>

#include "home/MainPanel/MainPanelCtrl.h"
#include "player/HarbourPlayFixture.h"
#include "player/PlayerMoveAi.h"
#include "player/PreyMoveAi.h"

namespace {

constexpr int kMusket = 3, kShot = 65;
constexpr int kGoose = 1, kSheep = 2, kRam = 3;  // by category: flees, ignores, fights
constexpr int kWool = 30;                        // the sheep's carcass: 2 of it
constexpr int kGather = 2;                       // the HUD's code for work
constexpr int kCarcassLayer = 22, kUsedUpLayer = 30;

class PreyPlay : public HarbourPlay {
protected:
    void Prepare(::Data& slot) override {
        slot.AcctonArchive[0].PlayerPower = 50;
        slot.AcctonArchive[0].Mw = 0;  // no refill: each use's cost shows
        slot.AcctonArchive[0].GearWeapon = kMusket;
        slot.AcctonProp.at(kShot).Quantity = 20;
    }
    void SetUp() override {
        HarbourPlay::SetUp();
        ASSERT_EQ(Play("tap Canvas/Camp/Bg/Out\nframes 2\n"), 0) << log.str();
        Record().Hp = Record().MaxHp = 100;  // enough to live through a fight
        Move()->Hp = 100;
    }
    eng::Object* Figure() { return UiManager::_Instance->player.get(); }
    int Count(int item) { return Slot().AcctonProp.at(item).Quantity; }
    ::Data Filed() { return FileAccounts().at(0).AcctonData.at(0); }
    PreyMoveAi* Prey(int category) {
        for (PreyMoveAi* prey : engine->scene().FindComponents<PreyMoveAi>())
            if (prey->Category == category) return prey;
        return nullptr;
    }
    // Lands the figure by the spot nearest `at`.
    void LandNear(const glm::vec3& at) {
        CircleNear(at);
        ASSERT_EQ(Play("frames 2\n"), 0);
    }
};

TEST_F(PreyPlay, TheSheepStruckAtItsSpotIsWorkedForItsWoolAndIsGoneTwentySecondsAfterItsDeath) {
    PreyMoveAi* sheep = Prey(kSheep);
    ASSERT_TRUE(sheep) << "a sheep stands in the wilds";
    const eng::Ref<eng::Object> body = sheep->gameObject();
    const glm::vec3 spot = body->position();
    LandNear(spot);
    // It grazes on beside the figure: no notice, no flight, no charge.
    ASSERT_EQ(Play("wait 3\n"), 0);
    EXPECT_EQ(body->position(), spot);
    EXPECT_FALSE(sheep->isAtt);
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Find\n"), 0) << log.str();
    ASSERT_EQ(Move()->go.get(), body.get()) << "the figure looks at the sheep";

    // The shots bring it down where it grazes, within the figure's reach of work.
    const int exp = Record().Exp, lv = Record().LV;
    for (int blow = 0; blow < 20 && sheep->Hp > 0; ++blow)
        ASSERT_EQ(Play("tap Canvas/Camp/Bg/Find\ntap Canvas/Camp/Bg/Attack\nwait 0.8\n"), 0)
            << log.str();
    ASSERT_LE(sheep->Hp, 0) << "the shots never brought it down";
    ASSERT_EQ(Play("frames 2\n"), 0);
    ASSERT_TRUE(body);
    EXPECT_EQ(sheep->Form, 1);
    EXPECT_EQ(body->layer(), kCarcassLayer);
    EXPECT_TRUE(Record().Exp > exp || Record().LV > lv) << "its experience was paid";
    EXPECT_EQ(Filed().AcctonArchive.at(0).Exp, Record().Exp) << "and saved";
    EXPECT_EQ(Filed().AcctonArchive.at(0).LV, Record().LV);

    // Two works: the first costs a point of energy, the second its last and the rewards.
    const int power = Record().PlayerPower, gold = Record().Gold, wool = Count(kWool);
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Find\n"), 0);
    ASSERT_EQ(Move()->go.get(), body.get()) << "the carcass is the figure's target";
    EXPECT_EQ(MainPanelCtrl::OfHub()->Opt, kGather);
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Work\nwait 1.5\n"), 0) << log.str();
    EXPECT_EQ(sheep->TimesNumber, 1);
    EXPECT_EQ(Record().PlayerPower, power - 1);
    EXPECT_EQ(Count(kWool), wool) << "nothing before the last use";
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Work\nwait 1.5\n"), 0) << log.str();
    EXPECT_EQ(sheep->TimesNumber, 0);
    EXPECT_EQ(Record().PlayerPower, power - 2);
    EXPECT_EQ(Count(kWool), wool + 2);
    EXPECT_EQ(Record().Gold, gold + 3);
    ASSERT_TRUE(body) << "a used-up sheep stays until its time is over";
    EXPECT_EQ(body->layer(), kUsedUpLayer);
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Find\n"), 0);
    EXPECT_NE(Move()->go.get(), body.get()) << "and is no target any more";

    // Gone 20 s after the death; the next save holds the wool and the gold.
    EXPECT_TRUE(sheep->Over);
    const float left = sheep->OverTime;  // of the 20 s from the death
    ASSERT_GT(left, 10.0f);
    ASSERT_EQ(Play("wait " + std::to_string(left - 0.5f) + "\n"), 0);
    EXPECT_TRUE(body) << "still there half a second before its time";
    ASSERT_EQ(Play("wait 0.6\n"), 0);
    EXPECT_FALSE(body) << "gone 20 s after the death";
    ASSERT_EQ(Play("wait 11\n"), 0);
    const ::Data filed = Filed();
    EXPECT_EQ(filed.AcctonProp.at(kWool).Quantity, wool + 2);
    EXPECT_EQ(filed.AcctonArchive.at(0).Gold, gold + 3);
}

TEST_F(PreyPlay, TheGooseFleesFiveStepsStraightAwayFromTheFigureItsCircleLands) {
    PreyMoveAi* goose = Prey(kGoose);
    ASSERT_TRUE(goose) << "a goose stands in the wilds";
    const glm::vec3 start = goose->gameObject()->position();
    LandNear(start);
    const glm::vec3 from = Figure()->position();
    ASSERT_LT(glm::distance(from, start), 5.0f) << "the circle lands the figure in its notice";
    glm::vec3 away = start - from;
    away = glm::normalize(glm::vec3(away.x, 0, away.z));
    const glm::vec3 end(start.x + 5 * away.x, PreyMoveAi::kGroundHeight, start.z + 5 * away.z);
    EXPECT_TRUE(goose->isAtt) << "it takes flight";
    ASSERT_EQ(Play("wait 4\n"), 0);
    EXPECT_LT(glm::distance(goose->gameObject()->position(), end), PreyMoveAi::kArrived);
    EXPECT_FALSE(goose->isAtt) << "and stands again";
    EXPECT_EQ(Record().Hp, 100) << "a goose never strikes";
}

TEST_F(PreyPlay, TheRamButtsForItsWholeAttackSpringsBackAndItsCarcassYieldsOnceToTimedWork) {
    PreyMoveAi* ram = Prey(kRam);
    ASSERT_TRUE(ram) << "a ram stands in the wilds";
    const eng::Ref<eng::Object> body = ram->gameObject();
    LandNear(body->position());
    Record().Defense = 50;  // a prey's blow takes no defence off
    bool butted = false;
    for (int i = 0; i < 100 && !butted; ++i) {
        ASSERT_EQ(Play("wait 0.05\n"), 0);
        butted = Record().Hp < 100;
    }
    ASSERT_TRUE(butted) << "the ram never came";
    EXPECT_EQ(100 - Record().Hp, ram->Attack);
    EXPECT_EQ(Move()->Hp, Record().Hp);
    ASSERT_EQ(Play("wait 0.2\n"), 0);
    EXPECT_GE(glm::distance(body->position(), Figure()->position()), PreyMoveAi::kReach)
        << "it sprang back from its blow";

    // Shot down as it comes in again, its carcass takes one timed work of 4 s for all it pays.
    for (int blow = 0; blow < 20 && ram->Hp > 0; ++blow)
        ASSERT_EQ(Play("tap Canvas/Camp/Bg/Find\ntap Canvas/Camp/Bg/Attack\nwait 0.8\n"), 0)
            << log.str();
    ASSERT_LE(ram->Hp, 0) << "the shots never brought it down";
    const int wool = Count(kWool), gold = Record().Gold;
    ASSERT_EQ(Play("frames 2\ntap Canvas/Camp/Bg/Find\ntap Canvas/Camp/Bg/Work\nwait 2\n"), 0)
        << log.str();
    EXPECT_EQ(Move()->go.get(), body.get());
    EXPECT_EQ(Count(kWool), wool) << "the work is under way";
    ASSERT_EQ(Play("wait 2.5\n"), 0);
    EXPECT_EQ(Count(kWool), wool + 3);
    EXPECT_EQ(Record().Gold, gold + 5);
    // It yields once: the next work is refused, and the carcass lies on until its time is over.
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Find\ntap Canvas/Camp/Bg/Work\nwait 4.5\n"), 0);
    EXPECT_EQ(Count(kWool), wool + 3);
    EXPECT_EQ(Record().Gold, gold + 5);
    EXPECT_TRUE(body);
}

}  // namespace
