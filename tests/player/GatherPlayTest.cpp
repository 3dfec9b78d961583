// Gathering in the wilds as the player meets it: the figure brought out at the camp, a circle to
// the pine, one tap of Work that runs the bar through the tree's three uses until it falls and
// throws its log, a circle to the pond, a cast that catches, and the gains in the file after the
// next save.
#include <gtest/gtest.h>

#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Slider.h"
#include "player/BotanyInteraction.h"
#include "player/HarbourPlayFixture.h"
#include "player/PlayerMoveAi.h"

namespace {

constexpr int kPine = 9114, kPond = 9118, kLog = 9119;  // WorldNpc ids
constexpr int kPineCircle = 37, kPondCircle = 41;       // Matrix rows beside them
constexpr int kRod = 20;                                // the Tool the pond is fished with
constexpr int kWood = 4;                                // the pine's sure item, 3 of it
constexpr int kCatches[] = {28, 32, 36};                // the pond's fish

class GatherInPlay : public HarbourPlay {
protected:
    void Prepare(::Data& slot) override {
        slot.AcctonArchive[0].PlayerPower = 40;
        slot.AcctonArchive[0].Mw = 0;  // no refill: each use's cost shows
    }
    int Count(int item) { return UiManager::_Instance->playerdata->AcctonProp.at(item).Quantity; }
    int Fish() {
        int n = 0;
        for (int item : kCatches) n += Count(item);
        return n;
    }
    float Bar() {
        eng::Object* slider = engine->scene().Find("Canvas/ReadPanel/Bg/Slider");
        return slider ? slider->GetComponent<eng::Slider>()->value() : -1;
    }
    // The first object in the scene whose resource script has that WorldNpc id.
    BotanyInteraction* Resource(int id) {
        for (BotanyInteraction* r : engine->scene().FindComponents<BotanyInteraction>())
            if (r->Id == id) return r;
        return nullptr;
    }
};

TEST_F(GatherInPlay, ThePineFallsAfterThreeTimedUsesThePondCatchesAndTheFileHoldsTheGains) {
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Out\nframes 2\n"), 0) << log.str();
    PlayerMoveAi* move = Move();
    ASSERT_TRUE(move);
    Circle(kPineCircle);
    ASSERT_EQ(Play("frames 2\ntap Canvas/Camp/Bg/Find\n"), 0) << log.str();
    ASSERT_TRUE(move->go);
    const eng::Ref<BotanyInteraction> pine = move->go->GetComponent<BotanyInteraction>();
    ASSERT_TRUE(pine);
    ASSERT_EQ(pine->Id, kPine);
    const eng::Ref<eng::Object> tree = move->go;
    const int power = Record().PlayerPower, gold = Record().Gold, wood = Count(kWood);
    const int exp = Record().Exp, level = Record().LV;

    // One tap: the bar fills over 4 s a use, three times; the uses pay their energy as they go,
    // the third its items, gold and experience.
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Work\nwait 2\nexpect Canvas/ReadPanel active true\n"), 0)
        << log.str();
    for (int use = 1; use <= 3; ++use) {
        SCOPED_TRACE(use);
        EXPECT_NEAR(Bar(), 0.5f, 0.05f);
        ASSERT_TRUE(pine);
        EXPECT_EQ(pine->TimesNumber, 4 - use);
        EXPECT_EQ(Record().PlayerPower, power - 2 * (use - 1));
        EXPECT_EQ(Record().Gold, gold);
        // The log the falling pine throws lands where the draws say; with this seed, clear of
        // the figure, whatever drew before (the harbour's eagles draw their flights).
        if (use == 3) eng::Random::Shared().Seed(2);
        ASSERT_EQ(Play(use < 3 ? "wait 4\n" : "wait 1.9\n"), 0) << log.str();
        if (use < 3) {
            EXPECT_EQ(Record().PlayerPower, power - 2 * use);
        }
    }
    // The third use: the pine goes, the figure targets nothing, and 0.5 s later what lies under
    // it.
    for (int frame = 0; tree && frame < 20; ++frame) engine->Frame(eng::Time::fixedDeltaTime());
    EXPECT_FALSE(tree) << "the pine is gone";
    EXPECT_EQ(Record().PlayerPower, power - 6);
    EXPECT_FALSE(move->go);
    EXPECT_TRUE(move->IsInvoking("FindEB"));
    ASSERT_EQ(Play("wait 0.44\n"), 0);
    EXPECT_TRUE(move->IsInvoking("FindEB"));
    ASSERT_EQ(Play("wait 0.1\n"), 0);
    EXPECT_FALSE(move->IsInvoking("FindEB"));
    EXPECT_FALSE(move->go) << "nothing lies under the figure where the pine stood";
    EXPECT_EQ(Record().Gold, gold + 15);
    EXPECT_EQ(Record().Exp, exp + 20);
    EXPECT_EQ(Record().LV, level) << "20 experience raise no level";
    EXPECT_EQ(Count(kWood) - wood, 3);
    eng::Object* bar = engine->scene().Find("Canvas/ReadPanel");
    EXPECT_TRUE(!bar || !bar->activeSelf()) << "the bar stops with the pine";
    EXPECT_FALSE(move->isBusy);

    // Its log hops out and lands with its collider on.
    ASSERT_EQ(Play("wait 3\n"), 0);
    BotanyInteraction* thrown = Resource(kLog);
    ASSERT_TRUE(thrown);
    auto* box = thrown->gameObject()->GetComponent<eng::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->enabled());
    // Where it lies the figure's look finds it (the stick walks nowhere yet: the figure is put
    // there).
    move->gameObject()->SetPosition(thrown->gameObject()->position());
    ASSERT_EQ(Play("frames 2\ntap Canvas/Camp/Bg/Find\n"), 0) << log.str();
    EXPECT_EQ(move->go.get(), thrown->gameObject());
    EXPECT_EQ(MainPanelCtrl::OfHub()->Opt, 2);

    // The pond: Find, then Fish casts, waits and pulls; with this seed the bite number is one
    // that the pull 6.5 s after the cast catches.
    Circle(kPondCircle);
    ASSERT_EQ(Play("frames 2\ntap Canvas/Camp/Bg/Find\n"), 0) << log.str();
    ASSERT_TRUE(move->go);
    ASSERT_EQ(move->go->GetComponent<BotanyInteraction>()->Id, kPond);
    const int fish = Fish();
    eng::Random::Shared().Seed(1);
    ASSERT_EQ(Play("tap Canvas/Camp/Bg/Fish\nwait 1\n"), 0) << log.str();
    EXPECT_TRUE(move->Number == 5 || move->Number == 6) << "the seed bites at " << move->Number;
    // The rod in hand casts its line to the pond.
    EXPECT_EQ(Record().Tool, kRod);
    ASSERT_TRUE(move->Line);
    EXPECT_TRUE(move->Line->activeInHierarchy());
    const auto* line = move->Line->GetComponent<eng::LineRenderer>();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_LT(glm::distance(line->WorldPositions()[1], move->go->position()), 1e-4f);
    ASSERT_EQ(Play("wait 9\n"), 0) << log.str();
    EXPECT_GT(Fish(), fish);
    EXPECT_FALSE(move->isBusy);
    EXPECT_FALSE(move->Line->activeSelf());

    // The next save writes it all to the file.
    const int caught = Fish();
    ASSERT_EQ(Play("wait 31\n"), 0) << log.str();
    const ::Data saved = FileAccounts().at(0).AcctonData.at(0);
    const ::Archive& record = saved.AcctonArchive.at(0);
    EXPECT_EQ(record.Gold, gold + 15);
    EXPECT_EQ(record.Exp, exp + 20);
    EXPECT_EQ(saved.AcctonProp.at(kWood).Quantity, wood + 3);
    int filedFish = 0;
    for (int item : kCatches) filedFish += saved.AcctonProp.at(size_t(item)).Quantity;
    EXPECT_EQ(filedFish, caught);
}

}  // namespace
