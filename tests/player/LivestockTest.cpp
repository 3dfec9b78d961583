// The pens' animals on the real "Main" scene, in the shipped pens of the building menu: how the
// cow and the chicken take up their pen's record, wander, meet the figure and obstacles, are fed,
// run home, lie there for their production time and leave their product, and the dung trap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/BuildTools.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/DWji.h"
#include "player/DWnu.h"
#include "player/NiuFen.h"
#include "player/PenFixture.h"
#include "shell/save/Architecture.h"

namespace {

using Livestock = PenFixture;

TEST_F(Livestock, TheAnimalTakesUpItsPensRecord) {
    struct Case {
        const char* what;
        int state;
        double secondsAgo;
        int wantZt;
        bool lying;
        size_t products;
        float wantZtime;
    };
    const Case cases[] = {
        {"idle", 0, 0, PenAnimal::kWandering, false, 0, 30},
        {"ready", 2, 100, PenAnimal::kProductOut, false, 1, 30},
        {"producing 25.6 s", 1, 25.6, PenAnimal::kLying, true, 0, 5},
        {"producing 31 s", 1, 31, PenAnimal::kProductOut, false, 1, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Placed().clear();
        AddRecord(kCowPen, c.state, PenAnimal::Now() - c.secondsAgo, DWnu::kMilk);
        PenAnimal& cow = Place(kCowPen);
        EXPECT_TRUE(cow.isJC);
        EXPECT_EQ(cow.Zt, c.wantZt);
        EXPECT_EQ(Ani(cow).GetBool("lay"), c.lying);
        EXPECT_EQ(ColliderOn(cow), !c.lying);
        EXPECT_EQ(Products(cow), c.products);
        if (c.lying) {
            EXPECT_FLOAT_EQ(cow.Ztime, c.wantZtime - 0.02f);  // one step has counted down
            EXPECT_EQ(cow.gameObject()->position(), cow.Home()->position());
        }
        if (c.products) {
            EXPECT_EQ(cow.ProductPlace()->children().front()->name(), "Milk");
            EXPECT_EQ(cow.ProductPlace()->children().front()->tag(), "Res");
            // Taken: the record goes idle and the cow wanders again.
            eng::Destroy(cow.ProductPlace()->children().front().get());
            Steps(2);
            EXPECT_EQ(Placed()[0].isManufacture, 0);
            EXPECT_EQ(Placed()[0].MakingObj, 0);
            EXPECT_EQ(Placed()[0].MakingNumberObj, 0);
            EXPECT_EQ(cow.Zt, PenAnimal::kWandering);
        }
        Tools::DestroyRoot(pen);
        Steps(1);
    }
}

TEST_F(Livestock, WithoutItsRecordTheCowWaitsAndStandsStillUntilTheRecordComes) {
    PenAnimal& cow = Place(kCowPen);
    const glm::vec3 at = cow.gameObject()->position();
    Steps(50);
    EXPECT_EQ(cow.Zt, PenAnimal::kWaiting);
    EXPECT_EQ(cow.gameObject()->position(), at);
    cow.OnTriggerEnter(Toucher("Role", "Player"));  // no reactions while waiting
    EXPECT_FALSE(cow.istalk);
    AddRecord(kCowPen);
    Steps(1);
    EXPECT_EQ(cow.Zt, PenAnimal::kWandering);
}

TEST_F(Livestock, ARecordAtAnotherPlaceIsNotThePensRecord) {
    ::Architecture& r = AddRecord(kCowPen);
    r.x += 0.001f;  // the match is exact
    PenAnimal& cow = Place(kCowPen);
    Steps(5);
    EXPECT_EQ(cow.Zt, PenAnimal::kWaiting);
}

// The cow's and the chicken's whole cycle: fed while wandering, the record is producing at once;
// the production time counts from the arrival at home, where the record is stamped again.
TEST_F(Livestock, FedTheAnimalRunsHomeLiesThereAndLeavesItsProduct) {
    struct Case {
        int pen;
        int product;
        const char* name;
    };
    for (const Case& c :
         {Case{kCowPen, DWnu::kMilk, "Milk"}, Case{kChickenPen, DWji::kEgg, "JD"}}) {
        SCOPED_TRACE(c.name);
        Placed().clear();
        AddRecord(c.pen);
        PenAnimal& animal = Place(c.pen);
        Steps(100);  // it wanders a while
        ASSERT_EQ(animal.Zt, PenAnimal::kWandering);
        const double fedAt = PenAnimal::Now();
        animal.istalk = true;
        animal.OpenLay();
        EXPECT_EQ(Placed()[0].isManufacture, 1);
        EXPECT_DOUBLE_EQ(Placed()[0].UpTime, fedAt);
        EXPECT_FALSE(animal.istalk);
        EXPECT_FALSE(ColliderOn(animal));
        EXPECT_FLOAT_EQ(Ani(animal).GetFloat("speed"), 1.5f);
        ASSERT_TRUE(StepUntil(animal, PenAnimal::kLying, 20));
        EXPECT_GT(Placed()[0].UpTime, fedAt);
        EXPECT_EQ(Placed()[0].MakingTime, 30);
        EXPECT_EQ(Placed()[0].MakingObj, c.product);
        EXPECT_TRUE(Ani(animal).GetBool("lay"));
        EXPECT_EQ(animal.gameObject()->position(), animal.Home()->position());
        Steps(1490);  // 29.8 s
        EXPECT_EQ(animal.Zt, PenAnimal::kLying);
        EXPECT_EQ(Products(animal), 0u);
        Steps(15);
        EXPECT_EQ(animal.Zt, PenAnimal::kProductOut);
        EXPECT_EQ(Placed()[0].isManufacture, 2);
        ASSERT_EQ(Products(animal), 1u);
        EXPECT_EQ(animal.ProductPlace()->children().front()->name(), c.name);
        EXPECT_EQ(animal.Product(), animal.ProductPlace()->children().front().get());
        EXPECT_TRUE(ColliderOn(animal));
        EXPECT_FALSE(Ani(animal).GetBool("lay"));
        eng::Destroy(animal.Product());
        Steps(2);
        EXPECT_EQ(Placed()[0].isManufacture, 0);
        EXPECT_EQ(animal.Zt, PenAnimal::kWandering);
        Tools::DestroyRoot(pen);
        Steps(1);
    }
}

TEST_F(Livestock, ItWandersOnItsLeashAndRestsAfterTheSixthLegOrBump) {
    AddRecord(kCowPen);
    PenAnimal& cow = Place(kCowPen);
    eng::Object& self = *cow.gameObject();
    // Far from home, the next leg leads 5 units back toward it, at the cow's own height.
    self.SetPosition(cow.Home()->position() + glm::vec3(12, 0.5f, 0));
    Steps(1);
    EXPECT_NEAR(cow.End.x, cow.Home()->position().x + 7, 0.01);
    EXPECT_FLOAT_EQ(cow.End.y, cow.Home()->position().y + 0.5f);
    // Bumps count with the legs; the sixth starts a rest of 5 s with "speed" 0.
    cow.Times = 4;
    cow.OnTriggerEnter(Toucher("Untagged", "Rock"));
    EXPECT_EQ(cow.Times, 5);
    EXPECT_FALSE(cow.isRest);
    EXPECT_FLOAT_EQ(cow.End.y, PenAnimal::kBumpHeight);  // a bump's target lies at height 2
    cow.OnTriggerEnter(Toucher("Untagged", "Rock"));
    EXPECT_TRUE(cow.isRest);
    const glm::vec3 restAt = self.position();
    Steps(100);
    EXPECT_EQ(self.position(), restAt);
    EXPECT_FLOAT_EQ(Ani(cow).GetFloat("speed"), 0);
    // A bump while resting still counts and sets a new target.
    const glm::vec3 before = cow.End;
    self.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    cow.OnTriggerEnter(Toucher("Untagged", "Rock"));
    EXPECT_EQ(cow.Times, 7);
    EXPECT_NE(cow.End, before);
    Steps(160);  // past the 5 s
    EXPECT_FALSE(cow.isRest);
    EXPECT_EQ(cow.Times, 0);
    EXPECT_FLOAT_EQ(Ani(cow).GetFloat("speed"), PenAnimal::kWander);
}

TEST_F(Livestock, OnlyTheFiguresRootMakesItStopAndFaceTheFigure) {
    struct Case {
        const char* tag;
        const char* name;
        bool talks;
        int bumps;
    };
    const Case cases[] = {{"Role", "Player", true, 0},
                          {"Player", "Body", false, 1},  // the figure's body is an obstacle
                          {"Role", "Other", false, 0},
                          {"BuildD", "Fence", false, 1}};
    AddRecord(kCowPen);
    PenAnimal& cow = Place(kCowPen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cow.istalk = false;
        cow.Times = 0;
        cow.OnTriggerEnter(Toucher(c.tag, c.name));
        EXPECT_EQ(cow.istalk, c.talks);
        EXPECT_EQ(cow.Times, c.bumps);
    }
    // Talking, it turns toward the figure and does not walk; the figure leaving lets it go.
    cow.istalk = true;
    const glm::vec3 at = cow.gameObject()->position();
    figure->SetPosition(at + glm::vec3(0, 0, -3));
    Steps(10);
    EXPECT_EQ(cow.gameObject()->position(), at);
    EXPECT_NEAR(glm::dot(cow.gameObject()->forward(), glm::vec3(0, 0, -1)), 1, 1e-3);
    cow.OnTriggerExit(Toucher("Role", "Player"));
    EXPECT_FALSE(cow.istalk);
    EXPECT_FLOAT_EQ(Ani(cow).GetFloat("speed"), PenAnimal::kWander);
    // Returning or lying, contacts are ignored.
    cow.OpenLay();
    cow.OnTriggerEnter(Toucher("Role", "Player"));
    cow.OnTriggerEnter(Toucher("Untagged", "Rock"));
    EXPECT_FALSE(cow.istalk);
    EXPECT_EQ(cow.Times, 0);
}

TEST_F(Livestock, RecordsSharingThePensPlaceAreAllWrittenAndTheFirstIsRead) {
    AddRecord(kCowPen, 0);
    AddRecord(kCowPen, 2, 0, DWnu::kMilk);
    PenAnimal& cow = Place(kCowPen);
    EXPECT_EQ(cow.Zt, PenAnimal::kWandering);  // the first record decides
    cow.OpenLay();
    EXPECT_EQ(Placed()[0].isManufacture, 1);
    EXPECT_EQ(Placed()[1].isManufacture, 1);
}

TEST_F(Livestock, AnAnimalWhosePenLacksItsHomeLogsItAndStandsStill) {
    AddRecord(kCowPen);
    UiManager& hub = *UiManager::_Instance;
    pen = Tools::SpawnBuilding(kCowPen, kPen, glm::vec3(0), hub.WeaponRig, hub.WeaponLeft,
                               hub.BackObj, 0, nullptr);
    eng::Destroy(pen->Find("Np"));
    Steps(3);
    PenAnimal& cow = *pen->Find("DW/Nu")->GetComponent<PenAnimal>();
    const glm::vec3 at = cow.gameObject()->position();
    Steps(50);
    EXPECT_EQ(cow.gameObject()->position(), at);
    EXPECT_EQ(cow.Zt, PenAnimal::kWaiting);
    EXPECT_TRUE(eng::Log::Contains("pen animal Nu has no home in its pen"));
}

// --- the dung trap
TEST(DungTrap, ADungDrawnCloseToTheMiddleIsPushedOut) {
    struct Case {
        float x, z;
        glm::vec3 want;
    };
    const Case cases[] = {{0.5f, -1, {3.5f, 0, 2}},
                          {1, 1, {1, 0, 1}},  // 2 is not below 2
                          {-4, 5, {-4, 0, 5}},
                          {0, 0, {3, 0, 3}}};
    for (const Case& c : cases) EXPECT_EQ(NiuFen::DungPlace(c.x, c.z), c.want);
}

TEST_F(Livestock, TheDungTrapHoldsOneCreatureAndKeepsThreeDungRoundIt) {
    eng::Object* trap = engine->scene().CreateObject("Trap");
    trap->SetPosition({120, 2, 100});
    auto* box = trap->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    auto* nf = trap->AddComponent<NiuFen>();
    nf->OnTriggerEnter(Toucher("Prey", "Deer"));  // only an enemy is caught
    EXPECT_TRUE(trap->children().empty());
    eng::Collider* boar = Toucher("Enemy", "Boar");
    nf->OnTriggerEnter(boar);
    EXPECT_FALSE(box->enabled());
    ASSERT_EQ(trap->children().size(), 4u);
    EXPECT_EQ(boar->object()->parent(), trap);
    EXPECT_EQ(boar->object()->name(), "Niu");
    int dung = 0;
    for (const auto& child : trap->children()) {
        if (child->name() != "NF") continue;
        ++dung;
        EXPECT_EQ(child->tag(), "Res");
        const glm::vec3 at = child->localPosition();
        EXPECT_GE(at.x * at.x + at.z * at.z, 2.0f);
    }
    EXPECT_EQ(dung, 3);
    Play(31);  // the creature and three dung: nothing added
    EXPECT_EQ(trap->children().size(), 4u);
    eng::Destroy(trap->children().back().get());
    Play(30);
    EXPECT_EQ(trap->children().size(), 4u);  // one more for the one taken
    for (const auto& child : trap->children()) eng::Destroy(child.get());
    Steps(1);
    ASSERT_TRUE(trap->children().empty());
    eng::Ref<eng::Object> alive = trap;
    Play(30);
    EXPECT_FALSE(alive);  // gone at its next tick
}

}  // namespace
