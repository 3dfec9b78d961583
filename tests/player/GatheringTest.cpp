// Gatherable resources on the real "Main" scene: what each finished work pays, use by use, how a
// used-up resource ends, the crop's growth, the energy-only tap target and the spawner's part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameFixture.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sound/Audio.h"
#include "platform/ui/PointerEvent.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/RecordingAudioBackend.h"
#include "player/BotanyInteraction.h"
#include "player/DropEnemy.h"
#include "player/FarmGrow.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "player/ResNpc.h"
#include "player/ResOut.h"
#include "shell/ToolsUi.h"
#include "world/MapResN.h"
#include "world/SpawnTools.h"

namespace {

constexpr int kRule = 900;        // the test's Toil row
constexpr int kItemGroup = 900;   // its Drop group: 3 pine logs, always
constexpr int kThrowGroup = 900;  // its DropNpc group: one fallen log hopping out, always
// The item a use costs and the item it pays are different, so the two amounts cannot cancel each
// other out in the counts.
constexpr int kPaidItem = 5, kLog = 4, kFallenLog = 9119;
constexpr int kObject = 777;  // the resource's world-object id, which the tasks count
constexpr int kPoint = 555;   // a resource point of the slot
constexpr const char* kSound = "Audio/Gse_chop";

// Builds a resource with a rule whose rewards are certain, so one call to BotanyOne has an exact
// result. A test adds its Rule first and then makes the Resource, because Init takes the uses and
// costs from the rule.
class Gathering : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartNewRecordIn("Main");
        // A volume unlike full loudness, so that Sounds() can tell whether the use sound followed
        // the record's setting.
        Record().Sound = 0.5f;
        // The reward is reached in steps: the rule's DropId finds this row, its ProductId finds
        // the product row, and that pays 3 logs.
        Tables().drop.push_back({.Id = kItemGroup, .Ratio = 9999, .ProductId = 900, .Bo = 0});
        Tables().product.push_back({.Id = 900, .PropId = kLog, .Amount = 3, .Ratio = 9999});
        Tables().dropnpc.push_back(
            {.Id = kThrowGroup, .Type = 1, .Ratio = 9999, .NpcId = kFallenLog});
    }
    ::Archive& Record() { return UiManager::_Instance->PlayerRecord(); }
    ::Data& Slot() { return *UiManager::_Instance->playerdata; }
    // Returns a reference, so the tests set the stock through it as well as read it.
    int& Held(int item) { return Slot().AcctonProp.at(size_t(item)).Quantity; }

    ::Toil& Rule(int num, int del, int propId, int propQty) {
        ::Toil rule;
        // Cost and rewards are different numbers, 2 energy, 5 experience and 15 gold, so a mix-up
        // between them shows in the totals.
        rule.Id = kRule;
        rule.NpcId = kObject;
        rule.Num = num;
        rule.CostEp = 2;
        rule.Study = 1;
        rule.PropId = propId;
        rule.PropQTY = propQty;
        rule.BuffId = 4;
        rule.Exp = 5;
        rule.Gold = 15;
        rule.DropNpc = kThrowGroup;
        rule.DropId = kItemGroup;
        // What becomes of the resource after its last use: with 0 it leaves the scene, with 1 it
        // shows its death and stays, with 2 it is left as it is.
        rule.Del = del;
        rule.Action = "Pick";
        Tables().toil.push_back(rule);
        // The reference points into the table's vector and is good only until another row is
        // added.
        return Tables().toil.back();
    }
    // A resource as the spawner gives it its rule, with a use sound, a box and an animated first
    // child.
    BotanyInteraction& Resource(int type = 9, int category = 5) {
        eng::Object* o = engine->scene().CreateObject("TestResource");
        o->SetTag("Res");
        o->SetLayer(22);
        o->SetPosition({100, 2, 100});
        o->AddComponent<eng::AudioSource>()->SetClip(kSound);
        o->AddComponent<eng::BoxCollider>();
        // Made before any other child, so child(0) is this animated model wherever the tests ask
        // for it.
        eng::Object* look = engine->scene().CreateObject("Look", o);
        look->AddComponent<eng::Animator>()->SetController("Animator/Resource");
        auto* res = o->AddComponent<BotanyInteraction>();
        res->Id = kObject;
        res->Type = type;
        res->Category = category;
        res->ToilId = kRule;
        res->PlantKind = true;
        // Comes after ToilId is set, since Init finds the rule through it.
        res->Init();
        engine->RunFrames(1);
        return *res;
    }
    // Counts the effects recorded with this clip at the volume of 0.5 set above; the same clip at
    // another volume is not counted.
    int Sounds() {
        int n = 0;
        for (const auto& e : eng::Audio::Current().recording()->Effects())
            if (e.clip == kSound && e.volume == 0.5f) ++n;
        return n;
    }
    // Thrown objects are known by their DropEnemy component, so this is the number of throws still
    // in the scene.
    int Drops() { return int(engine->scene().FindComponents<DropEnemy>().size()); }
};

// What the player holds after a use, counted from before the first.
struct After {
    // Running totals, not the change of one use: after a second use at 2 energy the value is 4.
    // left is the resource's own TimesNumber, which stays -1 when the uses are unlimited.
    int energy, taken, logs, gold, exp, buffs, sounds, drops, left;
    bool usedUp;
    int point;  // the resource point's stock, -1 without one
    bool operator==(const After&) const = default;
};

// Lets a failed comparison print the named values, which gtest could not do for a plain struct.
std::ostream& operator<<(std::ostream& o, const After& a) {
    return o << "{energy " << a.energy << ", taken " << a.taken << ", logs " << a.logs << ", gold "
             << a.gold << ", exp " << a.exp << ", buffs " << a.buffs << ", sounds " << a.sounds
             << ", drops " << a.drops << ", left " << a.left << ", used up " << a.usedUp
             << ", point " << a.point << "}";
}

// One rule and the state expected after each use in turn; the length of uses decides how often the
// resource is worked.
struct UseCase {
    const char* name;
    int num, propId, propQty;
    int resNum;  // the stock its resource point handed it (0: none)
    bool atLevelCap;
    std::vector<After> uses;
};

TEST_F(Gathering, EachUsePaysItsCostsAndTheRewardingUsePaysEverythingOnce) {
    // Three uses at 2 energy and one item each make 6 and 3, while the logs, gold, experience,
    // buff and throw come once. There are just 2 sounds, because the rewarding use makes none.
    const After last3{6, 3, 3, 15, 5, 1, 2, 1, 0, true, -1};
    const After once{2, 1, 3, 15, 5, 1, 0, 1, 0, true, -1};
    // Repeating the final state as one more entry checks that a used-up resource neither takes nor
    // pays again. In the unlimited case there is no last use, so costs, sound and rewards all grow
    // together: 3 logs, then 6, then 9.
    const std::vector<UseCase> cases = {
        {"three uses: two paying costs with the sound, the third all rewards; a fourth nothing",
         3,
         kPaidItem,
         1,
         0,
         false,
         {{2, 1, 0, 0, 0, 0, 1, 0, 2, false, -1},
          {4, 2, 0, 0, 0, 0, 2, 0, 1, false, -1},
          last3,
          last3}},
        {"one use: no sound, all rewards at once", 1, kPaidItem, 1, 0, false, {once, once}},
        {"unlimited: every use sounds and pays everything, for ever",
         -1,
         kPaidItem,
         1,
         0,
         false,
         {{2, 1, 3, 15, 5, 1, 1, 1, -1, false, -1},
          {4, 2, 6, 30, 10, 2, 2, 2, -1, false, -1},
          {6, 3, 9, 45, 15, 3, 3, 3, -1, false, -1}}},
        {"at the level cap: no experience",
         1,
         kPaidItem,
         1,
         0,
         true,
         {{2, 1, 3, 15, 0, 1, 0, 1, 0, true, -1}}},
        {"item 0 and a count of 0 take nothing",
         3,
         0,
         3,
         0,
         false,
         {{2, 0, 0, 0, 0, 0, 1, 0, 2, false, -1},
          {4, 0, 0, 0, 0, 0, 2, 0, 1, false, -1},
          {6, 0, 3, 15, 5, 1, 2, 1, 0, true, -1}}},
        {"a count of 0 takes nothing",
         1,
         kPaidItem,
         0,
         0,
         false,
         {{2, 0, 3, 15, 5, 1, 0, 1, 0, true, -1}}},
        {"its resource point is told at the first use only",
         3,
         kPaidItem,
         1,
         2,
         false,
         {{2, 1, 0, 0, 0, 0, 1, 0, 2, false, 4},
          {4, 2, 0, 0, 0, 0, 2, 0, 1, false, 4},
          {6, 3, 3, 15, 5, 1, 2, 1, 0, true, 4}}},
    };
    for (const UseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new game. gtest has already run SetUp once and will run TearDown after
        // the last case, so closing first and opening second keeps the pairs matched. References
        // from the case before are no longer valid.
        TearDown();
        SetUp();
        Rule(c.num, 2, c.propId, c.propQty);
        BotanyInteraction& res = Resource();
        if (c.resNum > 0) {
            // The point starts with a stock of 5. The expected 4 after all three uses shows that
            // the first use changes it and the later ones leave it alone.
            Slot().mapPn.push_back({kPoint, 5});
            res.gameObject()->AddComponent<MapResN>()->ID = kPoint;
            res.ResNum = c.resNum;
        }
        if (c.atLevelCap) Record().LV = Record().MaxLV;
        // Item 0 is stocked as well, so a cost wrongly taken from it would show in the count
        // instead of finding nothing to take.
        Held(kPaidItem) = Held(0) = 10;
        // Read after the level and the stock have been set, so those changes do not count as gains
        // or costs.
        const int energy = Record().PlayerPower, gold = Record().Gold, exp = Record().Exp;
        const int logs = Held(kLog), held = Held(c.propId);
        for (size_t u = 0; u < c.uses.size(); ++u) {
            res.BotanyOne();
            const int point = c.resNum > 0 ? Slot().mapPn.back().Num : -1;
            const After now{energy - Record().PlayerPower,
                            held - Held(c.propId),
                            Held(kLog) - logs,
                            Record().Gold - gold,
                            Record().Exp - exp,
                            int(Slot().PlayerBuff.size()),
                            Sounds(),
                            Drops(),
                            res.TimesNumber,
                            res.toilstate == Toilstate::ToilFalse,
                            point};
            EXPECT_EQ(now, c.uses[u]) << "after use " << u + 1;
        }
    }
}

// Energy is taken whole or not at all: with 1 held and 2 due the 1 stays, and the use still
// counts. Items are taken as far as they go: 3 held and 4 due leaves 0, not a negative number.
TEST_F(Gathering, AWorkWithoutTheEnergyTakesNoneAndGoesOn) {
    Rule(1, 2, kPaidItem, 4);
    BotanyInteraction& res = Resource();
    Record().PlayerPower = 1;
    Held(kPaidItem) = 3;
    res.BotanyOne();
    EXPECT_EQ(Record().PlayerPower, 1);
    EXPECT_EQ(Held(kPaidItem), 0) << "what there is of the items is taken";
    EXPECT_EQ(res.toilstate, Toilstate::ToilFalse);
    // The same rule at its edge: 1 held and 1 due is paid in full.
    Tools::PlayerDeductEp(1);
    EXPECT_EQ(Record().PlayerPower, 0) << "exactly the energy held is enough";
}

TEST_F(Gathering, AResourceThatCannotBeHarvestedPaysNothing) {
    Rule(3, 2, kPaidItem, 1);
    BotanyInteraction& res = Resource();
    // PlantKind false blocks the use before anything is paid, and the remaining uses stay at 3
    // too.
    res.PlantKind = false;
    const int energy = Record().PlayerPower;
    res.BotanyOne();
    EXPECT_EQ(res.TimesNumber, 3);
    EXPECT_EQ(Record().PlayerPower, energy);
    res.PlantKind = true;
    // The second way to be refused: harvestable but with no uses left. This one also writes a line
    // to the log, which is emptied first so the line can only come from this call.
    res.TimesNumber = 0;
    eng::Log::Clear();
    res.BotanyOne();
    EXPECT_EQ(Record().PlayerPower, energy);
    EXPECT_TRUE(eng::Log::Contains("它需要一段时间生长出来"));
}

// Removal: three resources of a task's object complete it, whatever the figure targets then.
TEST_F(Gathering, RemovedResourcesCountForTheirTaskAndLeaveTheScene) {
    // The task wants 3 of the object. Its row in the slot starts at state 1 and goes to 2 when the
    // third is counted.
    Tables().task.push_back({.Id = 990, .Type = 1, .NpcId = kObject, .NpcNum = 3});
    Slot().PlayrTask.push_back({.Id = 990, .State = 1, .Number = 0});
    // Del 0 removes the resource after its single use, and item 0 keeps the work free of any item
    // cost.
    Rule(1, 0, 0, 0);
    Tools::PlayerDz(100, 2, 100);
    engine->RunFrames(1);
    PlayerMoveAi* figure = UiManager::_Instance->player->GetComponent<PlayerMoveAi>();
    MainPanelCtrl* hud = MainPanelCtrl::OfHub();
    for (int n = 1; n <= 3; ++n) {
        BotanyInteraction& res = Resource();
        eng::Object* other = engine->scene().CreateObject("SomethingElse");
        figure->go = other;  // the figure has already turned to something else
        hud->Opt = 2;
        // A Ref turns empty when its object is destroyed, which is what the check below reads. The
        // plain reference res must not be used after that.
        const eng::Ref<eng::Object> gone = res.gameObject();
        res.BotanyOne();
        EXPECT_FALSE(figure->go) << "the target is cleared";
        EXPECT_EQ(hud->Opt, 0);
        EXPECT_TRUE(figure->IsInvoking("FindEB")) << "picking again half a second later";
        // The object goes with the next frame, not inside BotanyOne, so the check has to wait for
        // it.
        engine->RunFrames(1);
        EXPECT_FALSE(gone) << "use " << n;
        EXPECT_EQ(Slot().PlayrTask.back().Number, n);
        EXPECT_EQ(Slot().PlayrTask.back().State, n < 3 ? 1 : 2);
    }
}

// A kind of resource and the signs its death should leave: the box on or off, the tag, and whether
// the animator on the object itself or the one on its model gets Die.
struct DeathCase {
    const char* name;
    int type, category;
    bool boxOn;
    std::string tag;
    bool dieOnItself;
};

TEST_F(Gathering, AUsedUpResourceThatDiesShowsItByItsKindAndStays) {
    const std::vector<DeathCase> cases = {
        {"a plant turns its box off", 9, 2, false, "Res", false},
        {"category 1 is untagged", 9, 1, true, "Untagged", false},
        {"a crop dies on itself", 9, 4, true, "Res", true},
        {"a fishing spot dies on its model", 12, 2, true, "Res", false},
    };
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Rule(1, 1, 0, 0);
        BotanyInteraction& res = Resource(c.type, c.category);
        eng::Object& self = *res.gameObject();
        // The crop is the one case with an animator on the object itself. There the model's
        // animator has to stay untouched, so the test reads both.
        if (c.dieOnItself) self.AddComponent<eng::Animator>()->SetController("Animator/Crop");
        // Starts on another layer, so finding 22 afterwards shows that the death has set it.
        self.SetLayer(21);
        res.BotanyOne();
        engine->RunFrames(2);
        EXPECT_EQ(self.GetComponent<eng::BoxCollider>()->enabled(), c.boxOn);
        EXPECT_EQ(self.tag(), c.tag);
        EXPECT_EQ(self.layer(), 22);
        eng::Animator* own = self.GetComponent<eng::Animator>();
        eng::Animator* model = self.child(0)->GetComponent<eng::Animator>();
        EXPECT_EQ(model->GetBool("Die"), !c.dieOnItself);
        // The other kinds have no animator of their own, so there is nothing to read for them
        // here.
        if (own) {
            EXPECT_TRUE(own->GetBool("Die"));
        }
        EXPECT_EQ(res.TimesNumber, 0);
    }
}

// With Del 2 the resource is used up but shows no death: its box stays on and its model does not
// get Die, although a plant of the same kind and category with Del 1 loses its box.
TEST_F(Gathering, OtherEndsKeepTheUsedUpResourceAsItIs) {
    Rule(1, 2, 0, 0);
    BotanyInteraction& res = Resource(9, 2);
    res.BotanyOne();
    engine->RunFrames(2);
    EXPECT_TRUE(res.gameObject()->GetComponent<eng::BoxCollider>()->enabled());
    EXPECT_FALSE(res.gameObject()->child(0)->GetComponent<eng::Animator>()->GetBool("Die"));
    res.DieCancel();  // before the last use DieCancel does nothing either
}

TEST_F(Gathering, ACropStepsUpOnceWhenItsCountdownEnds) {
    Rule(1, 1, 0, 0);
    BotanyInteraction& res = Resource(9, 4);
    eng::Object& crop = *res.gameObject();
    auto* animator = crop.AddComponent<eng::Animator>();
    animator->SetController("Animator/Crop");
    auto* grow = crop.AddComponent<FarmGrow>();
    // The growth script and the resource each keep a stage number. Both start at 1, and the test
    // checks that they step to 2 together.
    grow->CountFrequency = 1;
    res.CountFrequency = 1;
    engine->RunFrames(1);
    // Set by hand once a frame has passed, so the script has started before its countdown is
    // changed to 2 seconds.
    grow->CountDownNumber = 2;
    // False lets the countdown run; the script sets it to true when it has finished.
    grow->isCountDown = false;
    auto play = [&](float seconds) {
        for (int i = 0; i < int(seconds / eng::Time::fixedDeltaTime() + 0.5f); ++i)
            engine->Frame(eng::Time::fixedDeltaTime());
    };
    // 1.9 s is just short of the 2 seconds, and the further 0.2 s takes the time just past them.
    play(1.9f);
    EXPECT_EQ(res.CountFrequency, 1);
    play(0.2f);
    EXPECT_EQ(grow->CountFrequency, 2);
    EXPECT_EQ(res.CountFrequency, 2);
    EXPECT_EQ(animator->GetInteger("CountFrequency"), 2);
    EXPECT_TRUE(grow->isCountDown) << "the countdown stops";
    // Another 5 s would be time enough for two more countdowns, so a stage that still reads 2
    // shows that none was started.
    play(5);
    EXPECT_EQ(res.CountFrequency, 2) << "one countdown, one stage";
}

// The hooks are called by a name given as text, so the compiler would not notice a renamed one; a
// failure here would.
TEST_F(Gathering, ClipHooksHideTheCropSaveTheGuideStepAndClearBozh) {
    Rule(1, 1, 0, 0);
    BotanyInteraction& res = Resource(9, 4);
    // OvreCrop hides the child with this name. It is added after the model, which therefore
    // remains child(0) for the checks further down.
    eng::Object* plants = engine->scene().CreateObject("crop", res.gameObject());
    EXPECT_TRUE(res.CallMethod("OvreCrop"));
    EXPECT_FALSE(plants->activeSelf());
    // An amount that can be recognised in the file afterwards, which shows that GuideR writes the
    // current record.
    Record().Gold = 4321;
    // Leaves a call waiting for 10 s; running the hook directly must also cancel it, so that it
    // does not run a second time.
    res.Invoke("GuideR", 10);
    EXPECT_TRUE(res.CallMethod("GuideR"));
    EXPECT_FALSE(res.IsInvoking("GuideR"));
    EXPECT_EQ(FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0).Gold, 4321);
    EXPECT_TRUE(res.CallMethod("OutAtt"));
    eng::Object* model = res.gameObject()->child(0);
    auto* hook = model->AddComponent<ResOut>();
    // Starts from a value other than 0, otherwise the reset by Out could not be seen.
    model->GetComponent<eng::Animator>()->SetInteger("Bozh", 2);
    EXPECT_TRUE(hook->CallMethod("Out"));
    EXPECT_EQ(model->GetComponent<eng::Animator>()->GetInteger("Bozh"), 0);
}

TEST_F(Gathering, TheEnergyTapTargetSpendsOneWhileThereIsAny) {
    eng::Object* o = engine->scene().CreateObject("Tap");
    auto* tap = o->AddComponent<ResNpc>();
    engine->RunFrames(1);
    Record().PlayerPower = 2;
    // Three taps with 2 energy: the third finds none, so the energy stops at 0 and JhCD at -2
    // rather than -3.
    for (int i = 0; i < 3; ++i) tap->OnPointerClick({});
    EXPECT_EQ(Record().PlayerPower, 0);
    EXPECT_EQ(tap->JhCD, -2);
    Record().PlayerPower = 5;
    // With isTarget off a tap costs nothing, even though there is energy to spend.
    tap->isTarget = false;
    tap->OnPointerClick({});
    EXPECT_EQ(Record().PlayerPower, 5);
}

// The spawner: a template's own resource keeps its name; a row without its work rule is left out.
TEST_F(Gathering, TheSpawnerFillsTheTemplatesOwnResourceAndLeavesOutOneWithoutARule) {
    const int tree = 9114;
    // The last argument, 670, is handed on to the resource and read back as getintid below.
    eng::Object* made = Tools::GenerateTWO(0, tree, {20, 2, 20}, 0, 0, 0, "", "", "", 670);
    ASSERT_TRUE(made);
    auto all = made->GetComponentsInChildren<BotanyInteraction>();
    // Exactly one: the spawner fills the script the template already has and does not add a second
    // beside it.
    ASSERT_EQ(all.size(), 1u);
    const BotanyInteraction& res = *all.front();
    EXPECT_EQ(Tools::StrHin(res.Name), "Pine tree") << "the template's name stays";
    EXPECT_EQ(res.Id, tree);
    EXPECT_EQ(res.TimesNumber, 3);
    EXPECT_EQ(res.getintid, 670);
    EXPECT_EQ(res.ACC.Action, "Chop");
    EXPECT_TRUE(res.PlantKind);
    EXPECT_EQ(made->tag(), "Res");

    // -1 matches no world object, so the tree loses its rule while the table keeps its size and
    // order.
    for (::Toil& rule : Tables().toil)
        if (rule.NpcId == tree) rule.NpcId = -1;
    eng::Log::Clear();
    // The tree made above is still in the scene and is part of this count, so the comparison is
    // with it and not with zero.
    const size_t before = engine->scene().FindComponents<BotanyInteraction>().size();
    EXPECT_FALSE(Tools::GenerateTWO(0, tree, {20, 2, 20}, 0, 0, 0, "", "", "", 670));
    // Gives an object marked for removal the frame it needs to go, so the count shows whether
    // anything half made was left behind.
    engine->RunFrames(1);
    EXPECT_EQ(engine->scene().FindComponents<BotanyInteraction>().size(), before);
    EXPECT_TRUE(eng::Log::Contains("world object 9114 has no work rule: left out"));
}

}  // namespace
