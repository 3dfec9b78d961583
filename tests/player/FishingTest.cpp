// Fishing at a spot in the wilds: the checks before a cast and their hints, the pay at the start,
// the fishing clip's cast and pull with the bite window, the catch from the spot's row, and the
// line from the rod to the spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/GameFixture.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/anim/Animator.h"
#include "platform/core/Notice.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"
#include "player/BotanyInteraction.h"
#include "player/PlayerAction.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "progression/TalentTools.h"
#include "shell/SlotBuilder.h"
#include "shell/ToolsUi.h"

namespace {

constexpr glm::vec3 kStand(100, 2, 100);
constexpr int kSpot = 9001;      // the spot's WorldNpc Id and its Toil row
constexpr int kTrout = 28;       // what the spot's row catches
constexpr int kBait = 32;        // what a cast may cost
constexpr int kRod = 20;         // the Tool row of the rod
constexpr int kEasyStudy = 1;    // a talent requirement a new slot meets
constexpr int kHardStudy = 102;  // one it does not

// A Fish row of the spot `npc` with its five columns and its count.
::Fish Catch(int npc, std::array<int, 5> items, int min, int max) {
    // The row's Id doubles as its NpcId, which is enough here because no case keeps two rows for
    // one spot. The five items fill PropA to PropE in order, and a 0 stands for a column without
    // an item.
    return {.Id = npc,
            .NpcId = npc,
            .PropA = items[0],
            .PropB = items[1],
            .PropC = items[2],
            .PropD = items[3],
            .PropE = items[4],
            .MinN = min,
            .MaxN = max};
}

// Puts the figure in Map201 with a ready fishing spot as its target, so a test can call PlayerFish
// or Fish at once. The tests then break one condition, or set the fishing state by hand, and read
// the result from the record, the toasts and the animator.
class Fishing : public GameFixture {
protected:
    // The order matters: the Toil and Fish rows are added before the spot's Init, which takes its
    // values from the rule, and the figure exists before the spot is handed to it as its target.
    void SetUp() override {
        GameFixture::SetUp();
        ::Data& slot = StartWithSlot();
        slot.AcctonArchive.assign(1, SlotBuilder::NewRecord("A", Tables()));
        SlotBuilder::FillLists(slot, Tables());
        slot.AcctonArchive[0].Kqlx = 0;
        // A known amount of energy, well above the rule's cost of 1. The tests of refused casts
        // compare against this 10.
        slot.AcctonArchive[0].PlayerPower = 10;
        ASSERT_TRUE(engine->scenes().LoadScene("Map201"));
        engine->RunFrames(1);
        ::Toil rule;
        rule.Id = rule.NpcId = kSpot;
        // -1 means unlimited uses, so one test can fish the same spot again and again without
        // using it up.
        rule.Num = -1;
        rule.CostEp = 1;
        rule.Action = "Fishing";
        Tables().toil.push_back(rule);
        // With trout in all five columns and a count of 3 to 3, a catch adds exactly 3 trout
        // whichever column is drawn. Tests can therefore expect 3 or 0 without fixing the random
        // draws.
        Tables().fish.push_back(Catch(kSpot, {kTrout, kTrout, kTrout, kTrout, kTrout}, 3, 3));
        figure = Tools::PlayerGenerate(kStand.x, kStand.y, kStand.z);
        ASSERT_TRUE(figure);
        move = figure->GetComponent<PlayerMoveAi>();
        spotObject = engine->scene().CreateObject("Spot");
        spotObject->SetTag("Fish");
        spotObject->SetLayer(22);
        // One unit away is near enough to fish; at 2 units the cast is already refused.
        spotObject->SetPosition(kStand + glm::vec3(1, 0, 0));
        spot = spotObject->AddComponent<BotanyInteraction>();
        // The two ids lead to different tables: Id finds the Fish row that a pull catches from,
        // ToilId finds the Toil row with the cost and the uses. Tests change them separately.
        spot->Id = spot->ToilId = kSpot;
        spot->PlantKind = true;
        spot->Init();
        // Set after Init by hand, because the rule above names no Study row of its own.
        spot->TalentLv = kEasyStudy;
        // The target is set directly, so these tests do not depend on how the figure searches for
        // what lies near it.
        move->go = spotObject;
        engine->RunFrames(1);
        // These two lines guard the constants: if a new slot's talents changed, the talent cases
        // would otherwise fail, or pass, for the wrong reason.
        ASSERT_TRUE(Tools::PlayerTalentWork(kEasyStudy));
        ASSERT_FALSE(Tools::PlayerTalentWork(kHardStudy));
        // Drops whatever the setup announced, so that Toasts() returns just what the test itself
        // caused.
        eng::Notice::Clear();
    }
    ::Archive& Record() { return UiManager::_Instance->PlayerRecord(); }
    int Count(int item) { return Tools::PropNum(item); }
    // Runs whole fixed steps. The 0.5 rounds to the nearest step, since the float division can
    // land just under a whole number: with a step of 0.02 s, a quotient of 29.99 for 0.6 s would
    // otherwise be cut to 29 steps instead of 30.
    void Play(float seconds) {
        const int steps = int(seconds / eng::Time::fixedDeltaTime() + 0.5f);
        for (int i = 0; i < steps; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }
    // Keeps the toasts in the order they were shown and leaves out other kinds of notice, so a
    // comparison with a list also catches an extra or a doubled hint.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const eng::NoticeLine& line : eng::Notice::All())
            if (line.kind == "toast") texts.push_back(line.text);
        return texts;
    }
    eng::Animator& Body() { return *figure->Find("Body")->GetComponent<eng::Animator>(); }
    // The copy of the rod's line that the cast draws; nullptr before any cast.
    eng::LineRenderer* Line() {
        // Line is a reference that stays empty until a cast with a rod in hand has made the copy,
        // hence the check before asking for its component.
        eng::Object* line = move->Line.get();
        return line ? line->GetComponent<eng::LineRenderer>() : nullptr;
    }

    eng::Object* figure = nullptr;
    PlayerMoveAi* move = nullptr;
    eng::Object* spotObject = nullptr;
    BotanyInteraction* spot = nullptr;
};

// One reason to refuse a cast. The setter spoils a spot, a record or the spot's object that are
// otherwise in order, and toasts is the full list expected; an empty list means a refusal without
// a word.
struct Refusal {
    const char* name;
    std::function<void(BotanyInteraction&, ::Archive&, eng::Object&)> set;
    std::vector<std::string> toasts;
};

TEST_F(Fishing, EachCheckRefusesInItsOrderWithItsHintAndTakesNothing) {
    // The hint texts come from the same table the game reads, so the test does not depend on their
    // wording. The bait hint is put together from two texts, the sentence and the item's name.
    const std::string used = Tools::StrHin(516), energy = Tools::StrHin(513),
                      far = Tools::StrHin(514), talent = Tools::StrHin(515),
                      bait = Tools::StrHin(511) + " " + Tools::StrHin(Tools::PropName(kBait));
    // Makes a setter that moves the spot dx units along x. dx is captured by value because the
    // returned function outlives this call.
    auto at = [](float dx) {
        return [dx](BotanyInteraction&, ::Archive&, eng::Object& o) {
            o.SetPosition(kStand + glm::vec3(dx, 0, 0));
        };
    };
    // The cases named "before" break two conditions at once and expect the hint of the earlier
    // check alone. Together they pin the order: uses, energy, distance, talent, bait. With no
    // energy and the spot 5 units off, for example, the energy hint appears and the distance hint
    // does not.
    const std::vector<Refusal> cases = {
        {"no uses left", [](auto& s, auto&, auto&) { s.TimesNumber = 0; }, {used}},
        {"used up", [](auto& s, auto&, auto&) { s.toilstate = Toilstate::ToilFalse; }, {used}},
        {"not ripe", [](auto& s, auto&, auto&) { s.CountFrequency = 1; }, {used}},
        {"used up before short of energy",
         [](auto& s, auto& r, auto&) {
             s.TimesNumber = 0;
             r.PlayerPower = 0;
         },
         {used}},
        {"short of energy", [](auto&, auto& r, auto&) { r.PlayerPower = 0; }, {energy}},
        {"short of energy before too far",
         [at](auto& s, auto& r, auto& o) {
             r.PlayerPower = 0;
             at(5)(s, r, o);
         },
         {energy}},
        {"exactly 2 units away", at(2), {far}},
        {"talent too low", [](auto& s, auto&, auto&) { s.TalentLv = kHardStudy; }, {talent}},
        {"talent before bait",
         [](auto& s, auto&, auto&) {
             s.TalentLv = kHardStudy;
             s.PropId = kBait;
             s.PropQTY = 1;
         },
         {talent}},
        {"no bait",
         [](auto& s, auto&, auto&) {
             s.PropId = kBait;
             s.PropQTY = 1;
         },
         {bait}},
        {"no work rule", [](auto& s, auto&, auto&) { s.ToilId = 777; }, {}},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case. Init takes the uses and the bait from the rule again; the
        // state, the growth stage, the place, the talent and the energy are put back by the lines
        // below it.
        spot->Init();
        spot->TalentLv = kEasyStudy;
        spot->toilstate = Toilstate::ToilTrue;
        spot->CountFrequency = 0;
        spotObject->SetPosition(kStand + glm::vec3(1, 0, 0));
        Record().PlayerPower = 10;
        c.set(*spot, Record(), *spotObject);
        // Read after the setter has run, as some cases set the energy to 0 themselves; the check
        // is that the refused cast changes nothing further.
        const int power = Record().PlayerPower;
        eng::Notice::Clear();
        move->PlayerFish();
        EXPECT_EQ(Toasts(), c.toasts);
        EXPECT_FALSE(move->isBusy);
        EXPECT_EQ(Record().PlayerPower, power);
        // Restored at the end of the round, so that the check after the loop also finds a spot
        // with its work rule.
        spot->ToilId = kSpot;
    }
    // Refused by its talent, the figure has turned to the spot all the same.
    spotObject->SetPosition(kStand + glm::vec3(0, 0, -1.5f));
    // At 1.5 units the spot passes the distance check, so the talent is what refuses this cast.
    spot->TalentLv = kHardStudy;
    move->PlayerFish();
    // The dot product of two unit vectors is 1 when they point the same way. The spot stood along
    // +x during the loop, so facing -z can only come from this last call.
    EXPECT_NEAR(glm::dot(figure->forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-4f);
}

// Each obstacle is set, tried and taken away before the next. The checks stand at the end for all
// four calls, since a cast that started in any of them would leave lower energy or the clip's flag
// behind.
TEST_F(Fishing, NothingStartsWhileBusyRidingOrWithoutASpot) {
    move->isBusy = true;
    move->PlayerFish();
    move->isBusy = false;
    UiManager::_Instance->isplayerMount = 1;
    move->PlayerFish();
    UiManager::_Instance->isplayerMount = 0;
    move->go = nullptr;
    move->PlayerFish();
    // A target that exists but carries no BotanyInteraction must be passed over just like an empty
    // one.
    eng::Object* rock = engine->scene().CreateObject("Rock");
    move->go = rock;
    move->PlayerFish();
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(Record().PlayerPower, 10);
    EXPECT_FALSE(Body().GetBool("Fishing"));
}

// Energy equal to the cost is enough: 4 held less 4 due leaves 0. Of 3 baits the cast takes 2 and
// leaves 1. Both are gone as soon as PlayerFish returns, before the clip has played a frame.
TEST_F(Fishing, TheCastPaysAtTheStartDownToNoEnergyAndTheBait) {
    Tools::PlayerGatherTWO(kBait, 3);
    spot->PropId = kBait;
    spot->PropQTY = 2;
    spot->CostEp = 4;
    Record().PlayerPower = 4;
    move->PlayerFish();
    EXPECT_TRUE(move->isBusy);
    EXPECT_EQ(Record().PlayerPower, 0);
    EXPECT_EQ(Count(kBait), 1);
    // The animator enters the clip's state when a frame is played, not inside PlayerFish.
    engine->Frame(eng::Time::fixedDeltaTime());
    EXPECT_TRUE(Body().IsInState("Fishing"));
    EXPECT_EQ(Body().GetFloat("Speed"), 0);
}

// Fish is one method with two turns: while isFish is true it casts, otherwise it pulls, and it
// flips the flag each time. Two full rounds show that a pull leaves the state ready for the next
// cast.
TEST_F(Fishing, CastAndPullAlternate) {
    eng::Random::Shared().Seed(7);
    struct Step {
        bool castBefore;
        Switch after;
    };
    for (const Step& step : {Step{true, Switch::NormalLockout}, Step{false, Switch::NormalIdle},
                             Step{true, Switch::NormalLockout}, Step{false, Switch::NormalIdle}}) {
        SCOPED_TRACE(step.castBefore ? "cast" : "pull");
        ASSERT_EQ(move->isFish, step.castBefore);
        move->Fish();
        EXPECT_EQ(move->isFish, !step.castBefore);
        EXPECT_EQ(move->switcher, step.after);
        EXPECT_EQ(move->isFishNumber, !step.castBefore);
        if (step.castBefore) {
            EXPECT_GE(move->Number, 2);
            EXPECT_LE(move->Number, 10);
            EXPECT_EQ(move->DownCount, move->Number);
        } else {
            // A pull clears the bite number and the time since the cast, and DownCount goes to
            // 100, far above the largest bite number of 10.
            EXPECT_EQ(move->Number, 0);
            EXPECT_EQ(move->StrTime, 0);
            EXPECT_EQ(move->DownCount, 100);
            EXPECT_FALSE(Body().GetBool("fishok"));
        }
    }
    // Every bite number from 2 to 10 comes up, and none outside.
    std::vector<int> seen(12, 0);
    // The twelve slots cover 0 to 11, one more than the range at its upper end. A number beyond
    // them makes at() throw, and a negative one does too, as the cast to size_t turns it into a
    // huge index. 400 draws over nine numbers are about 44 for each.
    for (int i = 0; i < 400; ++i) {
        move->FishNumber();
        ++seen.at(size_t(move->Number));
    }
    EXPECT_EQ(seen[0] + seen[1] + seen[11], 0);
    for (int n = 2; n <= 10; ++n) EXPECT_GT(seen[size_t(n)], 0) << n;
}

// The window runs from the bite number to 2 seconds after it, both ends included. For bite number
// 5 a pull at 5.0 or 7.0 catches, while 4.99 and 7.01 miss.
TEST_F(Fishing, APullCatchesOnlyWithinTheBiteWindow) {
    struct Window {
        int number;
        float strTime;
        bool catches;
    };
    const std::vector<Window> cases = {
        {5, 5.0f, true},   {5, 7.0f, true},  {5, 6.0f, true},   {5, 4.99f, false},
        {5, 7.01f, false}, {2, 0.0f, false}, {10, 12.0f, true},
    };
    for (const Window& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " at " + std::to_string(c.strTime));
        const int before = Count(kTrout);
        // With isFish false the next Fish is a pull, so number and time can be set by hand without
        // a cast.
        move->isFish = false;
        move->Number = c.number;
        move->StrTime = c.strTime;
        move->Fish();
        EXPECT_EQ(Count(kTrout) - before, c.catches ? 3 : 0);
    }
}

// With the pull at 6.5 s and a window of 2 s, number 4 closes at 6 and number 7 opens at 7, so
// both miss; 5 spans 5 to 7 and 6 spans 6 to 8, so both catch.
TEST_F(Fishing, TheClipCastsWaitsAndPullsAfterSixAndAHalfSeconds) {
    // The clip pulls 6.5 s after its cast: the bite numbers 5 and 6 catch, and no other.
    for (const auto& [number, catches] :
         std::vector<std::pair<int, bool>>{{4, false}, {5, true}, {6, true}, {7, false}}) {
        SCOPED_TRACE(number);
        const int before = Count(kTrout);
        move->PlayerFish();
        ASSERT_TRUE(move->isBusy);
        Play(0.6f);
        MainPanelCtrl* hud = MainPanelCtrl::OfHub();
        EXPECT_EQ(hud->fish, 1);
        EXPECT_TRUE(Body().GetBool("fishok"));
        EXPECT_FALSE(move->isFish);
        // Replaces the drawn number. It has to come after the cast, which draws a new one and
        // would overwrite it.
        move->Number = number;
        Play(2);
        EXPECT_EQ(hud->fish, 2);
        // The time counts from the cast, about half a second into the clip, so it is a little over
        // 2 here, 2.6 s after the start.
        EXPECT_GT(move->StrTime, 2);
        Play(4.2f);  // 6.8 s into the clip
        EXPECT_EQ(hud->fish, 3);
        EXPECT_EQ(Count(kTrout), before);
        Play(0.5f);  // the pull at 7 s
        EXPECT_TRUE(move->isFish);
        EXPECT_EQ(move->switcher, Switch::NormalIdle);
        EXPECT_EQ(Count(kTrout) - before, catches ? 3 : 0);
        EXPECT_EQ(hud->fish, 1);
        Play(1);
        EXPECT_EQ(hud->fish, 0);
        // The clip has to end and free the figure, or the next round's PlayerFish would be turned
        // away as busy.
        Play(1);
        EXPECT_TRUE(Body().IsInState("Idle"));
        EXPECT_FALSE(move->isBusy);
    }
}

TEST_F(Fishing, ACatchIsOneColumnOfTheSpotsRowInItsCount) {
    struct Row {
        const char* name;
        ::Fish row;
        std::vector<int> gains;  // what one catch may add to kTrout
    };
    // The rows use an id of their own, so the fixture's row does not mix in. With trout in one
    // column of five a catch may draw an empty column and add 0, or the trout column and add 1 or
    // 2.
    const std::vector<Row> cases = {
        {"five trout columns, 3 to 3",
         Catch(4242, {kTrout, kTrout, kTrout, kTrout, kTrout}, 3, 3),
         {3}},
        {"one trout column of five", Catch(4242, {0, 0, kTrout, 0, 0}, 1, 2), {0, 1, 2}},
        {"no item in any column", Catch(4242, {0, 0, 0, 0, 0}, 1, 5), {0}},
        {"a count of 0", Catch(4242, {kTrout, kTrout, kTrout, kTrout, kTrout}, 0, 0), {0}},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.name);
        Tables().fish.push_back(c.row);
        std::vector<bool> seen(c.gains.size(), false);
        for (int i = 0; i < 60; ++i) {
            const int before = Count(kTrout);
            Tools::PlayerFishing(4242);
            const int gain = Count(kTrout) - before;
            auto it = std::find(c.gains.begin(), c.gains.end(), gain);
            ASSERT_NE(it, c.gains.end()) << gain;
            seen[size_t(it - c.gains.begin())] = true;
        }
        // Besides allowing no other gain, the test wants each listed one to turn up within the 60
        // catches.
        for (size_t g = 0; g < seen.size(); ++g) EXPECT_TRUE(seen[g]) << c.gains[g];
        // Takes the case's row off the end again, otherwise the next case would find two rows for
        // spot 4242.
        Tables().fish.pop_back();
    }
    // A spot without a row catches nothing, at the pull too.
    const int before = Count(kTrout);
    Tools::PlayerFishing(4343);
    spot->Id = 4343;
    // A pull at 4 s for bite number 3 lies inside its window of 3 to 5, so the absent row alone
    // explains the empty catch.
    move->isFish = false;
    move->Number = 3;
    move->StrTime = 4;
    move->Fish();
    EXPECT_EQ(Count(kTrout), before);
}

TEST_F(Fishing, TheLineRunsFromTheRodToTheSpotAndHidesASecondAfterThePull) {
    // The spot hangs under a parent elsewhere: the line ends where it stands in the world.
    eng::Object* shore = engine->scene().CreateObject("Shore");
    shore->SetPosition(kStand + glm::vec3(30, 0, 0));
    spotObject->SetParent(shore);
    const glm::vec3 where = spotObject->position();
    // If both positions were equal, a line drawn to the local one would pass unnoticed.
    ASSERT_NE(where, spotObject->localPosition());

    move->Fish();  // a cast with empty hands draws nothing
    EXPECT_FALSE(move->Line);
    move->Fish();
    // Waits out the second after which a pull hides the line, so that it cannot run into the next
    // cast.
    Play(1.2f);

    Tools::HoldTool(kRod);
    engine->RunFrames(1);
    move->Fish();
    eng::LineRenderer* line = Line();
    ASSERT_TRUE(line);
    eng::Object* copy = move->Line.get();
    // The copy hangs under the rod's own object, so the line's start goes where the rod goes.
    EXPECT_EQ(copy->parent(), move->FishingRodv.get());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_TRUE(move->isLine);
    EXPECT_EQ(line->MaterialFloat("Size"), 1);
    ASSERT_EQ(line->positionCount(), 2);
    const std::vector<glm::vec3> drawn = line->WorldPositions();
    EXPECT_LT(glm::distance(drawn[0], copy->position()), 1e-4f);
    EXPECT_LT(glm::distance(drawn[1], where), 1e-4f);

    move->Fish();  // the pull
    // 0.9 s and then 1.1 s after the pull stand on either side of the one second the line stays
    // visible.
    Play(0.9f);
    EXPECT_TRUE(copy->activeSelf());
    Play(0.2f);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(move->isLine);
    // Hiding also resets both ends to zero, so no old line is left in the renderer.
    EXPECT_EQ(line->positions(), (std::vector<glm::vec3>{glm::vec3(0), glm::vec3(0)}));

    // The next cast draws the same copy again: one line, never two.
    move->Fish();
    EXPECT_EQ(move->Line.get(), copy);
    EXPECT_TRUE(copy->activeSelf());
    // The copy is switched off and on again rather than made anew, so repeated casts do not pile
    // up children under the rod.
    EXPECT_EQ(move->FishingRodv->childCount(), 1u);
}

}  // namespace
