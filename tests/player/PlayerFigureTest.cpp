// The player figure on the real "Main" scene: what it picks under itself and how it classifies
// it, the 30 s save of its place, moving and stopping with the stick, and crouching.
#include <gtest/gtest.h>

#include <functional>

#include "guests/NpcMoveAi.h"
#include "home/BuildAi.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/BotanyInteraction.h"
#include "player/EnemyMoveAi.h"
#include "player/FigureInMainFixture.h"
#include "player/ObjectControlManager.h"
#include "player/PlayerMountAi.h"
#include "player/PlayerMoveAi.h"
#include "player/PlayerTools.h"
#include "player/PreyMoveAi.h"
#include "player/Raise.h"
#include "shell/SlotBuilder.h"

namespace {

// Drives the player figure through direct calls and through the engine clock, then reads what came
// of it. A typical test puts a target under the figure with Thing, calls a method of move, and
// compares three places that the call may write: the fields of move itself, the codes on hud, and
// the save record. Those places and UiManager::_Instance are shared within a test, so a value left
// by one step is still there at the next, and several tests rely on that to prove that something
// was kept.
class PlayerFigure : public FigureInMain {
protected:
    void SetUp() override {
        FigureInMain::SetUp();
        // A fatal assertion inside the base SetUp returns only from that function. Without this
        // test the code would go on with a scene or figure that was never set up.
        if (HasFatalFailure()) return;
        hud = MainPanelCtrl::OfHub();
        ASSERT_TRUE(hud);
    }
    ::Archive& Record() { return UiManager::_Instance->PlayerRecord(); }
    // Advances the engine by whole fixed steps. Adding 0.5 rounds to the nearest count, so a
    // quotient that lands just under a whole number does not lose a step: with a step of 0.02,
    // 29.5 seconds make 1475 frames.
    void Play(float seconds) {
        const int steps = int(seconds / eng::Time::fixedDeltaTime() + 0.5f);
        for (int i = 0; i < steps; ++i) engine->Frame(eng::Time::fixedDeltaTime());
    }
    // A world object with `tag` on `layer`, standing `offset` from the figure.
    eng::Object* Thing(const std::string& tag, int layer, glm::vec3 offset = {0, 0, 0}) {
        // With the default offset the object stands exactly where the figure does, so it is within
        // the pick. Data components are left to the caller, because FindEB reads different ones
        // for different tags.
        eng::Object* o = engine->scene().CreateObject("Thing" + tag);
        o->SetTag(tag);
        o->SetLayer(layer);
        o->SetPosition(kStand + offset);
        o->AddComponent<eng::BoxCollider>();
        return o;
    }
    eng::Animator& Body() { return *figure->Find("Body")->GetComponent<eng::Animator>(); }

    MainPanelCtrl* hud = nullptr;
};

// One row of the target table. The function fill adds the data component to a bare tagged object,
// and opt, goType and attack are the values expected afterwards in hud->Opt, move->GoType and
// move->isAttack.
struct Case {
    const char* name;
    std::string tag;
    int layer;
    std::function<void(eng::Object&)> fill;
    int opt, goType;
    bool attack;
};

TEST_F(PlayerFigure, EachKindOfTargetGetsItsActionCodeKindAndName) {
    // Returns a filler that holds category by value, so it stays valid after this outer call has
    // returned and can be stored in the table.
    auto npc = [](int category) {
        return [category](eng::Object& o) {
            auto* n = o.AddComponent<NpcMoveAi>();
            n->Category = category;
            n->Name = 300 + category;
            n->Id = 7;
        };
    };
    // A building carries a second input, isResponse. Category 12 shows why: it gives code 12 when
    // it responds and -1 when it does not.
    auto build = [](int category, bool responds) {
        return [=](eng::Object& o) {
            auto* b = o.AddComponent<BuildAi>();
            b->Category = category;
            b->isResponse = responds;
            b->Name = 400 + category;
            b->Id = 7;
        };
    };
    auto placed = [](int category) {
        return [category](eng::Object& o) {
            auto* p = o.AddComponent<ObjectControlManager>();
            p->Category = category;
            p->Name = 500 + category;
            p->Id = 7;
            p->Grod = 9;
        };
    };
    // The layer matters as well as the tag: Prey on layer 21 is a live animal with code 1 that can
    // be struck, while Prey on layer 22 with Form 1 is a carcass with code 2 that cannot.
    const std::vector<Case> cases = {
        {"enemy in reach", "Enemy", 21,
         [](eng::Object& o) {
             o.AddComponent<EnemyMoveAi>()->Name = 201;
             // Moves the enemy half a unit aside, which is still within striking reach, so this
             // row expects an attackable target.
             o.SetPosition(kStand + glm::vec3(0.5f, 0, 0));
         },
         1, 1, true},
        {"live prey", "Prey", 21, [](eng::Object& o) { o.AddComponent<PreyMoveAi>()->Name = 202; },
         1, 2, true},
        {"carcass", "Prey", 22, [](eng::Object& o) { o.AddComponent<PreyMoveAi>()->Form = 1; }, 2,
         2, false},
        {"resource", "Res", 22, [](eng::Object& o) { o.AddComponent<BotanyInteraction>(); }, 2, 3,
         false},
        {"fishing spot", "Fish", 22, [](eng::Object& o) { o.AddComponent<BotanyInteraction>(); },
         11, 3, false},
        {"villager 1", "Npc", 22, npc(1), 3, 0, false},
        {"villager 9", "Npc", 22, npc(9), 24, 0, false},
        {"villager 10", "Npc", 22, npc(10), -1, 0, false},
        {"box", "Box", 22, [](eng::Object& o) { o.AddComponent<ObjectControlManager>(); }, 4, 0,
         false},
        {"building 1", "Build", 22, build(1, false), 5, 0, false},
        {"building 12 responding", "Build", 22, build(12, true), 12, 0, false},
        {"building 12 silent", "Build", 22, build(12, false), -1, 0, false},
        {"building 20", "Build", 22, build(20, false), 25, 0, false},
        {"building 7", "Build", 22, build(7, false), -1, 0, false},
        {"placed 8", "BuildD", 22, placed(8), 4, 0, false},
        {"placed 10", "BuildD", 22, placed(10), 8, 0, false},
        {"farm", "Farm", 22, [](eng::Object& o) { o.AddComponent<ObjectControlManager>(); }, 8, 0,
         false},
        {"shop guest", "ShopNpc", 22, [](eng::Object&) {}, 18, 0, false},
        {"livestock", "Dw", 22, [](eng::Object& o) { o.AddComponent<Raise>()->speak = 3; }, 19, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from values that no row expects, and from the opposite of the expected attack
        // flag. If FindEB left one of the three untouched, the row would fail instead of passing
        // on what the row before it left behind.
        hud->Opt = 77;
        move->GoType = 9;
        move->isAttack = !c.attack;
        eng::Object* target = Thing(c.tag, c.layer);
        c.fill(*target);
        move->FindEB();
        EXPECT_EQ(move->go.get(), target);
        EXPECT_EQ(hud->Opt, c.opt);
        EXPECT_EQ(move->GoType, c.goType);
        EXPECT_EQ(move->isAttack, c.attack);
        // The frame lets the destroyed target leave the scene. Otherwise it could still lie under
        // the figure when the next row picks.
        engine->scene().Destroy(target);
        engine->RunFrames(1);
    }
}

TEST_F(PlayerFigure, PlacedBuildingsKeepTheCodeOrTellTheGridAndTaggedThingsWithoutDataKeepNames) {
    // Marker values, so that a later match proves a write and not a leftover.
    move->goName = 55;
    move->GoId = 66;
    // Category 7 on a placed object leaves this 40 alone, whereas the table above expects -1 for
    // category 7 on a Build object. The two tags treat a category without an action differently.
    hud->Opt = 40;
    eng::Object* placed = Thing("BuildD", 22);
    auto* data = placed->AddComponent<ObjectControlManager>();
    data->Category = 7;
    data->Name = 501;
    move->FindEB();
    EXPECT_EQ(hud->Opt, 40);  // a category without an action leaves the code
    EXPECT_EQ(move->goName, 501);
    // Changes the same object in place and picks again, so FindEB has to read the component
    // afresh. Category 3 gives code 7 and hands Grod, here 9, to hud->Type.
    data->Category = 3;
    data->Grod = 9;
    move->FindEB();
    EXPECT_EQ(hud->Opt, 7);
    EXPECT_EQ(hud->Type, 9);
    engine->scene().Destroy(placed);
    engine->RunFrames(1);
    // A villager without its walker: the kind is set, the name and id are kept.
    Thing("Npc", 22);
    // The picks above wrote 501 into goName, so the markers are set again before the villager is
    // tried.
    move->goName = 55;
    move->GoId = 66;
    move->FindEB();
    EXPECT_EQ(move->goName, 55);
    EXPECT_EQ(move->GoId, 66);
    EXPECT_EQ(move->GoType, TargetKind::Other);
}

TEST_F(PlayerFigure, CreaturesComeBeforeBuildingsAndAMissClearsTheCodeAndTool) {
    eng::Object* building = Thing("Build", 22);
    building->AddComponent<BuildAi>()->Category = 1;
    eng::Object* prey = Thing("Prey", 21, {0, 5, 0});  // high above: the cast starts at 30
    prey->AddComponent<PreyMoveAi>();
    // Both objects are under the figure, and the prey on layer 21 wins over the building on layer
    // 22.
    move->FindEB();
    EXPECT_EQ(move->go.get(), prey);
    engine->scene().Destroy(prey);
    engine->RunFrames(1);
    // With the prey gone the same call reaches the building, whose category 1 gives code 5.
    move->FindEB();
    EXPECT_EQ(move->go.get(), building);
    EXPECT_EQ(hud->Opt, 5);
    // Beside the sphere's reach nothing is picked.
    building->SetPosition(kStand + glm::vec3(3, 0, 0));
    engine->RunFrames(1);
    // A tool other than 0 makes the clearing visible. The code to be cleared is the 5 left by the
    // building.
    Record().Tool = 4;
    move->FindEB();
    EXPECT_FALSE(move->go);
    EXPECT_EQ(hud->Opt, 0);
    EXPECT_EQ(Record().Tool, 0);
    EXPECT_EQ(move->GoType, TargetKind::Other);  // kept from the building
}

TEST_F(PlayerFigure, TheToolInHandFollowsResourcesAndCarcassesOnly) {
    Record().Tool = 4;
    eng::Object* res = Thing("Res", 22);
    // The tool in hand changes from 4 to the ToolId of the resource, 12.
    res->AddComponent<BotanyInteraction>()->ToolId = 12;
    move->FindEB();
    EXPECT_EQ(Record().Tool, 12);
    engine->scene().Destroy(res);
    engine->RunFrames(1);
    // The box is picked, as its code 4 shows, but it has no say over the tool, so 12 stays.
    Thing("Box", 22)->AddComponent<ObjectControlManager>();
    move->FindEB();
    EXPECT_EQ(Record().Tool, 12);
    EXPECT_EQ(hud->Opt, 4);
}

TEST_F(PlayerFigure, AnEnemyAtOrBeyondReachIsTargetedButCannotBeStruck) {
    Record().MaxAttRange = 1;
    // Picking a prey first sets isAttack to true. The false expected for the enemy below must then
    // come from the enemy's own pick.
    eng::Object* prey = Thing("Prey", 21);
    prey->AddComponent<PreyMoveAi>();
    move->FindEB();
    ASSERT_TRUE(move->isAttack);
    engine->scene().Destroy(prey);
    engine->RunFrames(1);
    // The squares 0.36 and 0.64 add up to 1, the same as MaxAttRange. The distance has to be
    // strictly less than the range for a strike.
    eng::Object* enemy = Thing("Enemy", 21, {0.6f, 0, 0.8f});  // exactly 1 away
    auto* foe = enemy->AddComponent<EnemyMoveAi>();
    foe->Name = 210;
    foe->Id = 8;
    move->FindEB();
    EXPECT_EQ(move->go.get(), enemy);
    EXPECT_FALSE(move->isAttack);
    EXPECT_EQ(move->GoType, TargetKind::Enemy);
    EXPECT_EQ(hud->Opt, 0);
    EXPECT_EQ(move->goName, 210);
    EXPECT_EQ(move->GoId, 8);
    // isEnemyName goes with an enemy that is picked but out of reach. It turns false below, when
    // the enemy can be struck.
    EXPECT_TRUE(move->isEnemyName);
    // The enemy stays where it is and only the range grows, just past the distance of 1, so the
    // same target now gets code 1.
    Record().MaxAttRange = 1.01f;
    move->FindEB();
    EXPECT_TRUE(move->isAttack);
    EXPECT_EQ(hud->Opt, 1);
    EXPECT_FALSE(move->isEnemyName);
}

TEST_F(PlayerFigure, ThePlaceIsSavedEveryThirtySecondsOnceSkippedAndNeverWithoutHitPoints) {
    // Asks FileAccounts again at each call. This separates the place that reached the saved
    // accounts from the one that is only in the record in memory.
    auto filePlace = [&] {
        return FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0).PlaceX;
    };
    figure->SetPosition({20, 2, 30});
    // The clock stands at 29.5 seconds here and at 30.5 after the next Play. Each later Play of 30
    // keeps that half second, so the checks fall at 60.5, 90.5 and 120.5, well clear of the ticks.
    Play(29.5f);
    EXPECT_NE(Record().PlaceX, 20);
    Play(1);
    EXPECT_EQ(Record().PlaceZ, 30);
    EXPECT_EQ(filePlace(), 20);
    // A skip set before the next tick: that tick saves nothing, the one after does.
    move->isStorageLocation = false;
    figure->SetPosition({21, 2, 30});
    Play(30);
    EXPECT_EQ(Record().PlaceX, 20);
    // The tick that was skipped sets the flag back, so one request skips one save.
    EXPECT_TRUE(move->isStorageLocation);
    Play(30);
    EXPECT_EQ(filePlace(), 21);
    // With no hit points the tick at 120 seconds must leave the place of the tick before it, 21.
    Record().Hp = 0;
    figure->SetPosition({22, 2, 30});
    Play(30);
    EXPECT_EQ(Record().PlaceX, 21);
}

TEST_F(PlayerFigure, TheStickStartsAndStopsTheFigureOnceEach) {
    auto* body = figure->GetComponent<eng::Rigidbody>();
    move->Dj();  // never started: nothing
    EXPECT_FALSE(hud->isMove);
    EXPECT_EQ(body->constraints, 0);
    move->Yd();
    EXPECT_TRUE(hud->isMove);
    EXPECT_EQ(Body().GetFloat("Speed"), 5);
    EXPECT_EQ(body->constraints, eng::Rigidbody::kFreezeRotation);
    // A marker that differs from the 5 written by the first start. The second Yd finds the figure
    // already moving and must not write the speed again.
    Body().SetFloat("Speed", 1);
    move->Yd();
    EXPECT_EQ(Body().GetFloat("Speed"), 1);
    move->Dj();
    EXPECT_FALSE(hud->isMove);
    EXPECT_EQ(Body().GetFloat("Speed"), 0);
    // Stopping freezes position as well as rotation, while moving froze rotation alone.
    EXPECT_TRUE(body->freezePosition && body->freezeRotation);
    EXPECT_EQ(figure->position(), kStand);
    // The end of a mount's busy clip frees both and stops the figure it carries.
    eng::Object* car = engine->scene().CreateObject("Car");
    car->SetParent(figure);
    // This 6 is the value expected in move->speed once the riding figure starts, in place of the
    // walking speed of 5.
    car->AddComponent<eng::Animator>()->SetFloat("Speed", 6);
    auto* mount = car->AddComponent<PlayerMountAi>();
    UiManager::_Instance->isplayerMount = 1;
    move->Yd();
    EXPECT_EQ(move->speed, 6);
    // Sets both busy flags at once. OutBusy must clear the mount's flag, the figure's flag and
    // hud->isMove, and the combined check below fails if one of them stays set.
    mount->isBusy = move->isBusy = true;
    mount->OutBusy();
    EXPECT_FALSE(mount->isBusy || move->isBusy || hud->isMove);
    EXPECT_EQ(car->GetComponent<eng::Animator>()->GetFloat("Speed"), 0);
}

TEST_F(PlayerFigure, CrouchingSlowsAndStrengthensUntilStandingOrAStrike) {
    move->SkillRelease(true);
    EXPECT_EQ(move->speed, 2);
    EXPECT_EQ(move->BuffAttack, 3);
    EXPECT_EQ(move->switcher, Switch::Crouch);
    EXPECT_TRUE(Body().GetBool("Crouch"));
    // A second crouch must not take the slowed speed of 2 for the walking speed. The return to 5
    // after SkillAtt shows that the original was kept.
    move->SkillRelease(true);
    EXPECT_EQ(move->speed, 2);
    // A strike ends the crouch in Fight_Attack, with speed and attack factor restored. Standing up
    // through SkillRelease(false) ends in NormalIdle instead.
    move->SkillAtt();
    EXPECT_EQ(move->speed, 5);
    EXPECT_EQ(move->BuffAttack, 1);
    EXPECT_EQ(move->switcher, Switch::Fight_Attack);
    EXPECT_FALSE(Body().GetBool("Crouch"));
    move->SkillRelease(true);
    move->SkillRelease(false);
    EXPECT_EQ(move->speed, 5);
    EXPECT_EQ(move->switcher, Switch::NormalIdle);
    // The pose is cleared after a strike, but not while riding.
    Body().SetBool("Crouch", true);
    UiManager::_Instance->isplayerMount = 1;
    move->CrounchPlayer();
    EXPECT_TRUE(Body().GetBool("Crouch"));
    UiManager::_Instance->isplayerMount = 0;
    move->CrounchPlayer();
    EXPECT_FALSE(Body().GetBool("Crouch"));
    EXPECT_EQ(move->speed, 5);
}

TEST_F(PlayerFigure, TheCrouchButtonTogglesExceptWhileFishingOrStrikingAndNeedsAFigure) {
    hud->Skill();
    EXPECT_EQ(move->switcher, Switch::Crouch);
    hud->Skill();
    EXPECT_EQ(move->switcher, Switch::NormalIdle);
    // The figure is idle here, so a press that got through would make it crouch.
    hud->fish = 1;
    hud->Skill();
    EXPECT_EQ(move->switcher, Switch::NormalIdle);
    hud->fish = 0;
    // Leaves the figure in Fight_Attack, and the press after it must not replace that state.
    move->SkillAtt();
    hud->Skill();
    EXPECT_EQ(move->switcher, Switch::Fight_Attack);
    EXPECT_TRUE(hud->type);
    // Without a figure the press must end before it uses one. hud->type is true before and after,
    // so nothing was toggled.
    UiManager::_Instance->player = nullptr;
    hud->Skill();
    EXPECT_TRUE(hud->type);
}

TEST_F(PlayerFigure, TheFigureFromTheSaveWalksOrRidesInItsGearWithItsBodyShown) {
    // The stored 4 is replaced: building a walking figure writes 5 to the component and to the
    // record.
    Record().speed = 4;
    Record().GearWeapon = 2;  // the bow reaches 8
    eng::Object* walker = Tools::PlayerGenerate(10, 2, 10);
    ASSERT_TRUE(walker);
    EXPECT_EQ(UiManager::_Instance->player.get(), walker);
    auto* walking = walker->GetComponent<PlayerMoveAi>();
    EXPECT_EQ(walking->speed, 5);
    EXPECT_EQ(Record().speed, 5);
    eng::Object* body = walker->Find("Body");
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->activeInHierarchy());
    EXPECT_FALSE(body->GetComponent<eng::Animator>()->GetBool("Ride"));
    // The template's Look object is still there right after the build and is gone only after a
    // frame.
    engine->RunFrames(1);
    EXPECT_FALSE(walker->Find("Look"));  // the template's stand-in goes
    EXPECT_EQ(walker->Find("Find")->GetComponent<eng::SphereCollider>()->radius, 8);
    EXPECT_EQ(UiManager::_Instance->isplayerMount, 0);

    Record().isMount = true;
    Record().GearCar = 13;  // the pony runs at 7
    eng::Object* rider = Tools::PlayerGenerate(12, 2, 10);
    eng::Object* car = rider->Find("Car");
    ASSERT_TRUE(car);
    EXPECT_TRUE(car->activeInHierarchy() && car->GetComponent<PlayerMountAi>());
    // The rider's body hangs below a deeper object, not directly under the figure, so a plain Find
    // for a direct child would not do.
    eng::Object* seated = rider->FindDeep("Body");
    ASSERT_TRUE(seated);
    EXPECT_NE(seated->parent(), rider);
    EXPECT_TRUE(seated->GetComponent<eng::Animator>()->GetBool("Ride"));
    EXPECT_EQ(rider->GetComponent<PlayerMoveAi>()->speed, 7);
    // The bow is still in the record, yet the search sphere of a rider has radius 1 and not the
    // bow's 8.
    EXPECT_EQ(rider->Find("Find")->GetComponent<eng::SphereCollider>()->radius, 1);
    EXPECT_EQ(UiManager::_Instance->isplayerMount, 1);

    // Gear no row names: the figure stands without it and says why.
    Record().GearCar = 999;
    eng::Object* bare = Tools::PlayerGenerate(14, 2, 10);
    EXPECT_FALSE(bare->Find("Car"));
    EXPECT_EQ(bare->GetComponent<PlayerMoveAi>()->speed, 5);
    // The logged text says that the mount does not exist. The figure is built all the same and
    // falls back to the walking speed of 5.
    EXPECT_TRUE(eng::Log::Contains("坐骑不存在"));
    // Back on foot, so that the missing outfit is the only fault tried here. Its message says that
    // the outfit does not exist, and the figure has no Body.
    Record().isMount = false;
    Record().GearClothing = 999;
    EXPECT_FALSE(Tools::PlayerGenerate(16, 2, 10)->Find("Body"));
    EXPECT_TRUE(eng::Log::Contains("外装不存在"));
    EXPECT_FALSE(Record().isMount);
}

TEST_F(PlayerFigure, ARebuildFollowsTheMountStateAndKeepsOnlyTheTemplatesParts) {
    eng::Object* built = Tools::PlayerGenerate(10, 2, 10);
    built->SetPosition({11, 2, 12});
    // The value 2 is neither walking (0) nor riding (1). The rebuild then adds neither body nor
    // mount, which leaves the bare template.
    UiManager::_Instance->isplayerMount = 2;
    Tools::PlayerHZ();
    engine->RunFrames(1);
    // The figure was built at z 10 and moved to 12, so the rebuild must have stored its current
    // place.
    EXPECT_EQ(Record().PlaceZ, 12);
    std::vector<std::string> left;
    for (const auto& child : built->children()) left.push_back(child->name());
    // Comparing whole vectors also fixes the order of the children.
    EXPECT_EQ(left, (std::vector<std::string>{"Laser", "Li", "Find"}));
    Record().GearCar = 14;
    // The rebuild takes riding from isplayerMount and writes it to the record's isMount, which the
    // figure built above did not need.
    UiManager::_Instance->isplayerMount = 1;
    Tools::PlayerHZ();
    engine->RunFrames(1);
    EXPECT_TRUE(built->Find("Car"));
    EXPECT_TRUE(Record().isMount);
    EXPECT_EQ(built->GetComponent<PlayerMoveAi>()->speed, 6);
}

TEST_F(PlayerFigure, OnlyAnOwnedToolGoesInHand) {
    ::Data& slot = *UiManager::_Instance->playerdata;
    // The slot owns tool 5 alone. Asking for 0 reports success and changes nothing, asking for 6
    // is refused with 0, and asking for 5 succeeds and replaces the 3 in hand.
    slot.AcctonTool = {{.Id = 5}};
    Record().Tool = 3;
    EXPECT_EQ(Tools::PlayerToolCut(0), 1);
    EXPECT_EQ(Record().Tool, 3);
    EXPECT_EQ(Tools::PlayerToolCut(6), 0);
    EXPECT_EQ(Record().Tool, 3);
    EXPECT_EQ(Tools::PlayerToolCut(5), 1);
    EXPECT_EQ(Record().Tool, 5);
}

}  // namespace
