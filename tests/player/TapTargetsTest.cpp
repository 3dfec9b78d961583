// Tap targets in the real "Main" scene, tapped through the main camera as a finger taps them:
// the catch chance, the catch's cost and misses, pick-ups used up and coming back, the bush
// that regrows a fruit every 3 s, the panels they open and the one-panel-at-a-time gate.
#include <gtest/gtest.h>

#include <set>

#include "guests/NiuPanel/NiuPanelCtrl.h"
#include "guests/NiuPanel/NiuPanelManager.h"
#include "platform/core/Log.h"
#include "platform/core/Notice.h"
#include "platform/input/PointerDriver.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "player/TipBuild.h"
#include "progression/ProgressionFixture.h"
#include "shell/ToolsUi.h"

namespace {

// One row of the chance table: the attack and the difficulty given to HitChance, and the
// percentage it must return.
struct ChanceCase {
    int attack, difficulty, chance;
};

TEST(TapTargetChance, TheCatchChanceFollowsTheAttackAgainstTheDifficulty) {
    // From an attack equal to the difficulty upwards, the rows fit 20 + 4 * (attack / difficulty)
    // in whole numbers: 30 on 30 gives 24, 100 on 30 gives 20 + 4 * 3 = 32, 420 on 30 gives 76,
    // and 450 reaches the ceiling of 80. Below the difficulty the attack stops counting, as 0 and
    // 29 against 30 both give 16, and very hard targets still leave 1. A difficulty of 0 must give
    // 80 and not divide by zero.
    const ChanceCase cases[] = {{0, 30, 16},      {29, 30, 16},   {100, 30, 32}, {30, 30, 24},
                                {450, 30, 80},    {2000, 30, 80}, {0, 40, 15},   {10, 50, 15},
                                {0, 600, 1},      {5, 1000, 1},   {0, 0, 80},    {40, 0, 80},
                                {30 * 14, 30, 76}};
    for (const ChanceCase& c : cases)
        EXPECT_EQ(TipBuild::HitChance(c.attack, c.difficulty), c.chance)
            << "attack " << c.attack << ", difficulty " << c.difficulty;
}

constexpr int kItem = 5;  // clay

// Each test starts in a new game with 20 energy. Targets are built in front of the main camera, so
// a tap has to pass through the camera and the box collider just as a finger's would.
class TapTargets : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // The limit of 500 is what the full-entry checks run into: a count of 499 still takes one
        // more, and 500 is refused.
        EnterNewGame([](::Data& slot) {
            slot.AcctonArchive[0].PlayerPower = 20;
            slot.AcctonArchive[0].GridNumber = 500;
        });
    }

    // A target of `kind` in front of the main camera, its tap area a box, with `children`
    // parts named as given.
    TipBuild* Target(int kind, int ro, int rb, std::vector<std::string> children = {},
                     float across = 0) {
        eng::Camera* cam = eng::Camera::main();
        eng::Object& c = *cam->gameObject();
        eng::Object* o = engine->scene().CreateObject("Target" + std::to_string(targets_++));
        // `across` shifts the target sideways. Boxes 1.5 wide at -3, 0 and 3 leave gaps between
        // them, so a tap on one cannot land on its neighbour.
        o->SetPosition(c.position() + c.forward() * 12.0f + c.right() * across);
        o->AddComponent<eng::BoxCollider>()->size = {1.5f, 1.5f, 1.5f};
        for (const std::string& name : children) engine->scene().CreateObject(name, o);
        engine->RunFrames(1);
        // `ro` and `rb` change meaning with the kind. For the pond (4), `ro` is the difficulty and
        // `rb` the item; for the pick-ups (9, 10, 11), `ro` is the number of uses, with 0 for
        // endless; for the store (12), `rb` is the price of a draw.
        return TipBuild::AddTo(*o, 0, kind, ro, rb);
    }
    // True means that the tap reached the target, not that the target acted on it: in build mode
    // it is true and nothing is given. A used-up target has its box switched off, so the result is
    // false.
    bool Tap(TipBuild* t) { return eng::PointerDriver::TapObject(*engine, t->gameObject()); }
    // Notices stay until cleared, so a test calls Notice::Clear before the tap whose toast it
    // checks.
    bool Toasted(int position) { return eng::Notice::Has("toast", Tools::StrAt(position)); }
    int Count(int item) { return Slot().AcctonProp.at(size_t(item)).Quantity; }
    bool AreaOn(TipBuild* t) { return t->GetComponent<eng::BoxCollider>()->enabled(); }

    int targets_ = 0;
};

TEST_F(TapTargets, ACatchCostsOneEnergyAndMissesNeverMoveTheCatchForward) {
    Record().Attack = 0;
    TipBuild* pond = Target(4, 100000, kItem, {"Ga"});  // 1 %
    std::set<std::pair<float, float>> offsets;
    int taps = 0;
    // At most 12 taps against 20 energy, so the energy cannot run out here. The loop stops early
    // if the 1 % chance hits.
    for (; taps < 12 && Count(kItem) == 0; ++taps) {
        ASSERT_TRUE(Tap(pond));
        const glm::vec3 at = pond->gameObject()->Find("Ga")->localPosition();
        offsets.insert({at.x, at.z});
    }
    // A hit and a miss cost the same, so the number of taps alone gives the energy left.
    EXPECT_EQ(Record().PlayerPower, 20 - taps);
    // A miss may shift the catch by one unit back on either axis or leave it in place; an offset
    // of +1 would be the forward move that must not happen.
    for (auto [x, z] : offsets) {
        EXPECT_TRUE(x == 0 || x == -1) << x;
        EXPECT_TRUE(z == 0 || z == -1) << z;
    }

    Record().PlayerPower = 1;
    Record().Attack = 100000;  // 80 %: the next hit comes soon
    while (Record().PlayerPower == 1 && Count(kItem) == 0) ASSERT_TRUE(Tap(pond));
    EXPECT_EQ(Record().PlayerPower, 0) << "energy exactly 1 allows a catch";
    eng::Notice::Clear();
    Tap(pond);
    EXPECT_TRUE(Toasted(TipBuild::kNoEnergyText));
}

TEST_F(TapTargets, AHitTakesTheCatchForThreeSecondsAndAFullEntrySpendsNothing) {
    Record().Attack = 1000000;
    TipBuild* pond = Target(4, 1, kItem, {"Ga"});
    // Even this attack is held at 80 %, so a miss stays possible and the tap is repeated. The 20
    // energy pays for 20 tries at most; further passes would be refused.
    for (int i = 0; i < 40 && Count(kItem) == 0; ++i) Tap(pond);
    ASSERT_EQ(Count(kItem), 1);
    EXPECT_FALSE(AreaOn(pond));
    engine->RunSeconds(3.1);
    EXPECT_TRUE(AreaOn(pond));
    // Misses before the hit may have shifted the part, so its return must also put it back at its
    // own origin.
    EXPECT_EQ(pond->gameObject()->Find("Ga")->localPosition(), glm::vec3(0));

    Slot().AcctonProp.at(kItem).Quantity = 500;
    const int energy = Record().PlayerPower;
    eng::Notice::Clear();
    Tap(pond);
    EXPECT_TRUE(Toasted(TipBuild::kFullText));
    EXPECT_EQ(Record().PlayerPower, energy) << "nothing spent or rolled on a full entry";
    EXPECT_TRUE(AreaOn(pond));
}

TEST_F(TapTargets, PickUpsAreUsedUpAfterTheirUsesAndComeBack) {
    // Three pick-ups with one use, two uses and no limit, each giving its own item so that the
    // counts cannot mix.
    TipBuild* heap = Target(10, 1, kItem, {}, -3);
    TipBuild* herbs = Target(11, 2, kItem + 1, {"Ga"}, 0);
    TipBuild* endless = Target(10, 0, kItem + 2, {}, 3);
    const glm::vec3 scale = heap->gameObject()->localScale();
    ASSERT_TRUE(Tap(heap));
    EXPECT_EQ(Count(kItem), 1);
    EXPECT_FALSE(AreaOn(heap));
    // A heap without a "Ga" part shows that it is used up by shrinking to half; the herbs below
    // hide their part and keep their size.
    EXPECT_EQ(heap->gameObject()->localScale(), scale * 0.5f);
    EXPECT_FALSE(Tap(heap)) << "nothing answers while it is used up";
    EXPECT_EQ(Count(kItem), 1);

    Tap(herbs);
    EXPECT_TRUE(AreaOn(herbs));
    Tap(herbs);
    EXPECT_EQ(Count(kItem + 1), 2);
    EXPECT_FALSE(herbs->gameObject()->Find("Ga")->activeSelf());
    for (int i = 0; i < 5; ++i) Tap(endless);
    EXPECT_EQ(Count(kItem + 2), 5);
    EXPECT_TRUE(AreaOn(endless)) << "a target of no uses is never used up";

    // A little over the three seconds, so both used-up targets are back whatever the frame steps
    // add up to.
    engine->RunSeconds(3.1);
    EXPECT_TRUE(AreaOn(heap));
    EXPECT_EQ(heap->gameObject()->localScale(), scale);
    EXPECT_TRUE(herbs->gameObject()->Find("Ga")->activeSelf());
    EXPECT_TRUE(Tap(heap));
    EXPECT_EQ(Count(kItem), 2);

    Slot().AcctonProp.at(kItem + 2).Quantity = 499;
    Tap(endless);
    EXPECT_EQ(Count(kItem + 2), 500);
    eng::Notice::Clear();
    Tap(endless);
    EXPECT_EQ(Count(kItem + 2), 500);
    EXPECT_TRUE(Toasted(TipBuild::kFullText));
}

TEST_F(TapTargets, ABushGivesAFruitATapAndRegrowsOneEveryThreeSeconds) {
    TipBuild* bush = Target(9, 3, kItem, {"Fruit0", "Fruit1", "Fruit2"});
    // Counts the fruits still showing; a picked fruit is hidden, not destroyed, so that regrowing
    // can show it again.
    auto shown = [&] {
        int n = 0;
        for (const auto& c : bush->gameObject()->children()) n += c->activeSelf();
        return n;
    };
    // The third pick hides the last fruit but leaves the tap area on. Only the fourth tap finds
    // the bush bare, gives nothing and switches the area off.
    for (int i = 0; i < 3; ++i) Tap(bush);
    EXPECT_EQ(Count(kItem), 3);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(AreaOn(bush));
    Tap(bush);
    EXPECT_EQ(Count(kItem), 3);
    EXPECT_FALSE(AreaOn(bush)) << "bare";
    EXPECT_TRUE(eng::Log::Contains("myzy"));

    engine->RunSeconds(3.0);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(AreaOn(bush));
    engine->RunSeconds(3.0);
    EXPECT_EQ(shown(), 2);
    engine->RunSeconds(3.0);
    EXPECT_EQ(shown(), 3);
    // With all fruits back the regrowing has ended and the use count is 0 again, so the next pick
    // starts from a full bush.
    EXPECT_FALSE(bush->IsZeng);
    EXPECT_EQ(bush->Nro, 0);
    Tap(bush);
    EXPECT_EQ(Count(kItem), 4);
}

TEST_F(TapTargets, ABushWithMoreUsesThanFruitsStillRegrowsLater) {
    TipBuild* bush = Target(9, 3, kItem, {"Fruit0"});
    Tap(bush);
    Tap(bush);  // no fruit left to hide: the item comes all the same
    EXPECT_EQ(Count(kItem), 2);
    engine->RunSeconds(3.0);
    EXPECT_TRUE(bush->gameObject()->children()[0]->activeSelf());
    // Nro counts the picks not yet regrown: two picks less one regrown fruit leave 1.
    EXPECT_EQ(bush->Nro, 1);
    EXPECT_FALSE(bush->IsZeng) << "the chain stopped, so the next pick starts it again";
    Tap(bush);
    engine->RunSeconds(3.0);
    EXPECT_TRUE(bush->gameObject()->children()[0]->activeSelf());
}

TEST_F(TapTargets, OnePanelAtATimeAndTheTripAnswersOnce) {
    TipBuild* forge = Target(6, 0, 0, {}, -3);
    TipBuild* store = Target(12, 0, 200, {}, 3);
    const int energy = Record().PlayerPower;
    ASSERT_TRUE(Tap(forge));
    EXPECT_TRUE(UiManager::_Instance->EquipPanel->activeSelf());
    // OptForObject holds the target whose panel is open. While it is set, taps on other targets
    // are ignored, and closing the panel has to clear it.
    EXPECT_EQ(UiManager::_Instance->OptForObject.get(), forge->gameObject());
    Tap(store);
    EXPECT_EQ(Record().PlayerPower, energy) << "ignored while the forge's panel is open";
    EXPECT_FALSE(UiManager::_Instance->NiuPanel);

    ASSERT_EQ(Play("tap Canvas/EquipPanel/Bg/BackBtn\n"), 0) << log.str();
    EXPECT_EQ(UiManager::_Instance->OptForObject.get(), nullptr);
    ASSERT_TRUE(Tap(store));
    EXPECT_EQ(Record().PlayerPower, energy - 1);
    ASSERT_TRUE(UiManager::_Instance->NiuPanel);
    EXPECT_TRUE(UiManager::_Instance->NiuPanel->activeSelf());
    EXPECT_EQ(UiManager::_Instance->NiuPanelManager->NiuPanelctrl->Pniu, 200);
    ASSERT_EQ(Play("tap Canvas/NiuPanel/Bg/BackBtn\n"), 0) << log.str();

    Record().PlayerPower = 0;
    eng::Notice::Clear();
    Tap(store);
    EXPECT_TRUE(Toasted(TipBuild::kNoEnergyText));
    EXPECT_FALSE(UiManager::_Instance->NiuPanel->activeSelf());

    // Energy is still 0 from the step above, so this also shows that opening the trips needs none.
    TipBuild* stable = Target(8, 0, 0);
    Tap(stable);
    EXPECT_TRUE(stable->isTarget);
    ASSERT_TRUE(UiManager::_Instance->PedlarPanel);
    EXPECT_TRUE(UiManager::_Instance->PedlarPanel->activeSelf()) << "the stable opens the trips";
    ASSERT_EQ(Play("tap Canvas/PedlarPanel/Bg/ON\n"), 0) << log.str();
    // The gate is free again, so the refusal of the next tap comes from the stable having answered
    // already and not from an open panel.
    EXPECT_EQ(UiManager::_Instance->OptForObject.get(), nullptr);
    Tap(stable);
    EXPECT_FALSE(UiManager::_Instance->PedlarPanel->activeSelf()) << "the trip answers once";
}

// In build mode a tap places or moves buildings: a pick-up gives nothing and a station opens
// nothing until the building menu is closed.
TEST_F(TapTargets, InBuildModeNoTargetAnswers) {
    TipBuild* patch = Target(3, 0, kItem, {}, -3);
    TipBuild* forge = Target(6, 0, 0, {}, 3);
    const int held = Count(kItem);
    UiManager::_Instance->isBuild = true;
    // The taps must arrive, otherwise the checks below would pass only because nothing was hit.
    ASSERT_TRUE(Tap(patch));
    ASSERT_TRUE(Tap(forge));
    EXPECT_EQ(Count(kItem), held);
    EXPECT_EQ(patch->Nro, 0);
    // The panel may not have been created yet, so the pointer is tested before its active flag.
    EXPECT_FALSE(UiManager::_Instance->EquipPanel &&
                 UiManager::_Instance->EquipPanel->activeSelf());
    EXPECT_EQ(UiManager::_Instance->OptForObject.get(), nullptr);

    UiManager::_Instance->isBuild = false;
    ASSERT_TRUE(Tap(patch));
    EXPECT_GT(Count(kItem), held);
    ASSERT_TRUE(Tap(forge));
    EXPECT_TRUE(UiManager::_Instance->EquipPanel->activeSelf());
}

}  // namespace
