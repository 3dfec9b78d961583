// Lia's goose hunt as the player meets it: with the hunt running, the wild goose shot down from
// beyond its notice counts once, and once only, though its carcass is then worked to its end and
// leaves; the next save holds the count and the feathers.
#include <gtest/gtest.h>

#include "player/HarbourPlayFixture.h"
#include "player/PlayerMoveAi.h"
#include "player/PreyMoveAi.h"
#include "shell/Rows.h"

namespace {

constexpr int kMusket = 3, kShot = 65;
constexpr int kSheepHunt = 113, kGooseHunt = 114;  // Lia's two hunts, the second of two geese
constexpr int kGoose = 1;                          // the category that flees
constexpr int kFeather = 39, kFeathers = 3;        // the goose's carcass pays them for sure

class PreyHuntPlay : public HarbourPlay {
protected:
    void Prepare(::Data& slot) override {
        slot.AcctonArchive[0].PlayerPower = 50;
        slot.AcctonArchive[0].GearWeapon = kMusket;
        slot.AcctonProp.at(kShot).Quantity = 20;
        slot.PlayrTask = {{kSheepHunt, 3, 0}, {kGooseHunt, 1, 0}};
    }
    const ::PlayrTask& Hunt(const ::Data& slot) {
        const ::PlayrTask* hunt = Rows::FindById(slot.PlayrTask, kGooseHunt);
        EXPECT_TRUE(hunt);
        static const ::PlayrTask none;
        return hunt ? *hunt : none;
    }
    int Held(int item) { return Slot().AcctonProp.at(size_t(item)).Quantity; }
};

TEST_F(PreyHuntPlay, TheGooseCountsOnceForTheHuntThoughItsCarcassIsWorkedToItsEnd) {
    const ::Task& row = *Rows::FindById(Tables().task, kGooseHunt);
    ASSERT_EQ(row.NpcNum, 2) << "two geese are asked for";
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Out\nframes 2\n"), 0) << log.str();
    PreyMoveAi* goose = nullptr;
    for (PreyMoveAi* prey : engine->scene().FindComponents<PreyMoveAi>())
        if (prey->Category == kGoose) goose = prey;
    ASSERT_TRUE(goose) << "a goose stands in the wilds";
    ASSERT_EQ(goose->Id, row.NpcId) << "the hunt's quarry";
    const eng::Ref<eng::Object> body = goose->gameObject();

    // Within the musket's reach but beyond the goose's notice, it stands still to be shot.
    eng::Object* figure = Move()->gameObject();
    figure->SetPosition(body->position() + glm::vec3(-5.8f, 0, 0));
    const int feathers = Held(kFeather);
    for (int shot = 0; shot < 5 && goose->Hp > 0; ++shot)
        ASSERT_EQ(Play("frames 2\ntap Canvas/Camp/Bg/Find\ntap Canvas/Camp/Bg/Attack\nwait 0.8\n"),
                  0)
            << log.str();
    ASSERT_LE(goose->Hp, 0) << "the shots never brought it down";
    ASSERT_EQ(Play("frames 2\n"), 0);
    EXPECT_EQ(Hunt(Slot()).Number, 1);
    EXPECT_EQ(Hunt(Slot()).State, 1) << "one more goose to go";

    // Its one use pays the feathers, and the carcass goes at once; the kill is not counted again.
    figure->SetPosition(body->position() + glm::vec3(-1, 0, 0));
    ASSERT_EQ(Play("frames 2\ntap Canvas/Camp/Bg/Find\n"), 0) << log.str();
    ASSERT_EQ(Move()->go.get(), body.get()) << "the carcass is the figure's target";
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Work\nwait 1.5\n"), 0) << log.str();
    EXPECT_EQ(Held(kFeather), feathers + kFeathers);
    EXPECT_FALSE(body) << "used up, it leaves";
    EXPECT_EQ(Hunt(Slot()).Number, 1);
    EXPECT_EQ(Hunt(Slot()).State, 1);

    // The next save holds the count and the feathers.
    ASSERT_EQ(Play("wait 31\n"), 0) << log.str();
    const ::Data filed = FileAccounts().at(0).AcctonData.at(0);
    EXPECT_EQ(Hunt(filed).Number, 1);
    EXPECT_EQ(Hunt(filed).State, 1);
    EXPECT_EQ(filed.AcctonProp.at(kFeather).Quantity, feathers + kFeathers);
}

}  // namespace
