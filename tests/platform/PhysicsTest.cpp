/*
 * Builds small scenes in code, then checks which trigger callbacks the physics step sends and what
 * rays, sweeps and overlap queries find. Contacts appear only while frames run, and ContactLog on
 * either object writes down what its side hears. Queries go straight to Physics::Current() and
 * need no frame first. The fixture gives each test its own engine, so colliders and contacts do
 * not carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Script.h"

namespace {

using eng::LayerMask;
using eng::Physics;

// Writes every contact it hears as "Enter:Other" and so on.
class ContactLog : public eng::Script {
    ENG_SCRIPT(ContactLog, eng::Script)
public:
    std::vector<std::string> heard;
    // The argument is the other side's collider, so each log names its partner and not itself.
    void OnTriggerEnter(eng::Collider* c) override {
        heard.push_back("Enter:" + c->object()->name());
    }
    // Stays are counted and not logged, because their number depends on how many steps the overlap
    // lasts.
    void OnTriggerStay(eng::Collider*) override { ++stays; }
    void OnTriggerExit(eng::Collider* c) override {
        heard.push_back("Exit:" + c->object()->name());
    }
    int stays = 0;
};

struct PhysicsFixture : ::testing::Test {
    TestEngine t;
    eng::Object* Make(const std::string& name, glm::vec3 at, int layer = 0) {
        auto* o = t.scene().CreateObject(name);
        o->SetPosition(at);
        o->SetLayer(layer);
        return o;
    }
    // A 100 x 1 x 100 ground slab whose top is at y = 0.
    eng::Object* Ground(int layer) {
        auto* g = Make("Ground", {0, -0.5f, 0}, layer);
        // size is the full extent, so a height of 1 centred at -0.5 puts the top at 0.
        g->AddComponent<eng::BoxCollider>()->size = {100, 1, 100};
        return g;
    }
};

TEST_F(PhysicsFixture, BodyPassingThroughTriggerEntersStaysAndExitsOnBothSides) {
    auto* zone = Make("Zone", {0, 0, 0});
    auto* box = zone->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    auto* zoneLog = zone->AddComponent<ContactLog>();

    auto* walker = Make("Walker", {-5, 0, 0});
    // A pair needs a body on at least one side to touch, so without this neither log would hear
    // anything.
    walker->AddComponent<eng::Rigidbody>();
    walker->AddComponent<eng::CapsuleCollider>()->radius = 0.5f;
    auto* walkerLog = walker->AddComponent<ContactLog>();

    // 0.2 units per fixed step across the zone and out of the other side.
    for (int step = 0; step < 50; ++step) {
        // Fifty moves of 0.2 take the walker from x = -5 to 5. Each frame lasts one fixed delta,
        // so the physics sees each position in turn and the walker cannot jump over the zone.
        walker->Translate({0.2f, 0, 0});
        t->Frame(eng::Time::kFixedDeltaTime);
    }
    EXPECT_EQ(zoneLog->heard, (std::vector<std::string>{"Enter:Walker", "Exit:Walker"}));
    EXPECT_EQ(walkerLog->heard, (std::vector<std::string>{"Enter:Zone", "Exit:Zone"}));
    // Touching from x = -1.5 to 1.5 (radius 0.5 against a half width of 1): 16 steps inside.
    EXPECT_GE(zoneLog->stays, 13);
    // The range leaves a few steps of slack, so the test does not hang on rounding at the edges of
    // the zone.
    EXPECT_LE(zoneLog->stays, 16);
}

TEST_F(PhysicsFixture, PairsWithoutBodyOrOnOneBodyNeverTouch) {
    // None of these objects is moved, so all four triggers overlap at the origin and only the
    // rules about bodies decide which pairs touch.
    auto makeTrigger = [&](const char* name, eng::Object* parent) {
        auto* o = t.scene().CreateObject(name, parent);
        auto* s = o->AddComponent<eng::SphereCollider>();
        s->isTrigger = true;
        return o->AddComponent<ContactLog>();
    };
    auto* a = makeTrigger("A", nullptr);
    auto* b = makeTrigger("B", nullptr);  // neither has a body
    auto* root = Make("Player", {0, 0, 0});
    root->AddComponent<eng::Rigidbody>();
    auto* reach = makeTrigger("Find", root);
    // Both children have no body of their own and count as parts of the parent's. Of the six
    // possible pairs, A with B has no body and Find with Body share one, which leaves four that
    // touch.
    auto* body = makeTrigger("Body", root);  // same body as "Find"
    t->RunFrames(3);
    // Sorted because the order in which several pairs are reported within a step is not part of
    // what is tested.
    for (auto* log : {a, b, reach, body}) std::sort(log->heard.begin(), log->heard.end());
    EXPECT_EQ(a->heard, (std::vector<std::string>{"Enter:Body", "Enter:Find"}));
    EXPECT_EQ(b->heard, a->heard);
    EXPECT_EQ(reach->heard, (std::vector<std::string>{"Enter:A", "Enter:B"}));
    EXPECT_EQ(body->heard, reach->heard);
}

TEST_F(PhysicsFixture, SwitchingOffEitherSideEndsTheContact) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since lambdas that capture nothing convert to it.
        // Each case uses only the argument it needs.
        void (*off)(eng::Object* moving, eng::Collider* collider);
    };
    const Case cases[] = {
        {"collider disabled", [](eng::Object*, eng::Collider* c) { c->SetEnabled(false); }},
        {"object deactivated", [](eng::Object* o, eng::Collider*) { o->SetActive(false); }},
        {"object destroyed", [](eng::Object* o, eng::Collider*) { eng::Destroy(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case keeps contacts and objects of the previous one out of the
        // count.
        TestEngine fresh;
        auto* zone = fresh.scene().CreateObject("Zone");
        zone->AddComponent<eng::BoxCollider>()->isTrigger = true;
        auto* log = zone->AddComponent<ContactLog>();
        auto* mover = fresh.scene().CreateObject("Mover");
        mover->AddComponent<eng::Rigidbody>();
        auto* collider = mover->AddComponent<eng::SphereCollider>();
        fresh->RunFrames(2);
        c.off(mover, collider);
        // Destruction waits for the end of a frame, so the contact needs frames to run before it
        // can end.
        fresh->RunFrames(2);
        // The log reads the mover's name inside OnTriggerExit, so in the destroyed case the object
        // must still be readable when the exit is sent.
        EXPECT_EQ(log->heard, (std::vector<std::string>{"Enter:Mover", "Exit:Mover"}));
        EXPECT_EQ(Physics::Current().contactCount(), 0u);
    }
}

TEST_F(PhysicsFixture, RayAndSphereCastFindTheGroundOnlyThroughItsLayer) {
    auto* ground = Ground(9);
    auto* house = Make("House", {10, 1, 0}, 16);
    house->AddComponent<eng::BoxCollider>()->size = {2, 2, 2};
    auto& physics = Physics::Current();

    // Range includes both ends, so this mask holds layers 9, 10 and 11, and the ground is on 9.
    auto ray = physics.Raycast({0, 20, 0}, {0, -1, 0}, 50, LayerMask::Range(9, 11));
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->object, ground);
    EXPECT_NEAR(ray->distance, 20.0f, 1e-4f);
    EXPECT_NEAR(ray->point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(ray->normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(physics.Raycast({0, 20, 0}, {0, -1, 0}, 50, LayerMask::Of(8)));
    // The ground is 20 away, so a maximum of 19.5 stops just short of it.
    EXPECT_FALSE(physics.Raycast({0, 20, 0}, {0, -1, 0}, 19.5f, LayerMask::Range(9, 11)));

    // The downward placement check: ground found, the house blocks a spot only near it.
    auto down = physics.SphereCast({0, 20, 0}, 0.8f, {0, -1, 0}, 50, LayerMask::Range(9, 11));
    ASSERT_TRUE(down);
    // The distance is how far the sphere's centre travels: 20 down to the ground less the radius
    // of 0.8.
    EXPECT_NEAR(down->distance, 19.2f, 1e-3f);
    EXPECT_NEAR(down->point.y, 0.0f, 1e-3f);
    // The house spans x from 9 to 11, far from this sweep at x = 0, and the ground's layer is not
    // in the mask.
    EXPECT_FALSE(physics.SphereCast({0, 20, 0}, 0.8f, {0, -1, 0}, 50, LayerMask::Range(12, 19)));
    auto blocked =
        physics.SphereCast({11.5f, 20, 0}, 0.8f, {0, -1, 0}, 50, LayerMask::Range(12, 19));
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->object, house);
    // Meets the top edge 0.5 to the side: 0.8^2 = 0.5^2 + 0.6245^2 above the top at y = 2.
    EXPECT_NEAR(blocked->distance, 20.0f - 2.0f - 0.6245f, 1e-3f);
    // The contact point is the edge of the house at x = 11, not the point below the centre at
    // 11.5.
    EXPECT_NEAR(blocked->point.x, 11.0f, 1e-3f);
    // Grazing the corner: centre 1.7 right of the box edge would miss, 0.7 hits.
    EXPECT_FALSE(physics.SphereCast({12.9f, 20, 0}, 0.8f, {0, -1, 0}, 50, LayerMask::Of(16)));
    EXPECT_TRUE(physics.SphereCast({11.7f, 20, 0}, 0.8f, {0, -1, 0}, 50, LayerMask::Of(16)));
}

TEST_F(PhysicsFixture, QueriesFollowScaleRotationAndTriggerChoice) {
    // A footprint-like flat trigger: unit box scaled to 4 x 0.1 x 4 and turned 45 degrees.
    auto* pad = Make("Pad", {0, 0, 0}, 16);
    pad->SetLocalScale({4, 0.1f, 4});
    pad->SetEulerAngles({0, 45, 0});
    pad->AddComponent<eng::BoxCollider>()->isTrigger = true;
    auto& physics = Physics::Current();
    // Corner direction reaches 2 * sqrt(2) along x once turned.
    EXPECT_TRUE(physics.Raycast({2.7f, 5, 0}, {0, -1, 0}, 10));
    EXPECT_FALSE(physics.Raycast({2.9f, 5, 0}, {0, -1, 0}, 10));
    // Triggers are found by default, so a caller that wants only solid colliders has to pass
    // Ignore.
    EXPECT_FALSE(physics.Raycast({2.7f, 5, 0}, {0, -1, 0}, 10, LayerMask::kEverything,
                                 eng::QueryTriggers::Ignore));
    // The pad's top is at 0.05. A sphere of radius 0.3 reaches down to 0 from a height of 0.3 and
    // overlaps, but from 0.5 it reaches only 0.2.
    EXPECT_EQ(physics.OverlapSphere({2.7f, 0.3f, 0}, 0.3f).size(), 1u);
    EXPECT_TRUE(physics.OverlapSphere({2.7f, 0.5f, 0}, 0.3f).empty());
    // The second argument is half the size: the box spans z from 2.7 to 3.7 and so meets the pad's
    // corner at about 2.83. Read as a full size it would start at 2.95 and miss.
    EXPECT_EQ(physics.OverlapBox({0, 0, 3.2f}, {0.5f, 0.5f, 0.5f}).size(), 1u);
    // The same box, with the identity rotation given w first, finds nothing once the mask leaves
    // out the pad's layer 16.
    EXPECT_TRUE(physics.OverlapBox({0, 0, 3.2f}, {0.5f, 0.5f, 0.5f}, {1, 0, 0, 0}, LayerMask::Of(9))
                    .empty());
}

TEST_F(PhysicsFixture, RaycastAllListsNearestFirstAndMovesAreSeenAfterSync) {
    Ground(9);
    auto* crate = Make("Crate", {0, 3, 0}, 9);
    crate->AddComponent<eng::SphereCollider>()->radius = 1;
    auto& physics = Physics::Current();
    auto hits = physics.RaycastAll({0, 20, 0}, {0, -1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, crate);
    // The sphere's top is at 3 + 1 = 4, which is 16 below the start of the ray.
    EXPECT_NEAR(hits[0].distance, 16.0f, 1e-3f);
    EXPECT_EQ(hits[1].object->name(), "Ground");

    crate->SetPosition({30, 3, 0});
    // No frame runs in this test, so the moved crate has to be synced by hand before the next
    // query.
    physics.SyncTransforms();
    EXPECT_EQ(physics.Raycast({0, 20, 0}, {0, -1, 0})->object->name(), "Ground");
}

TEST(LayerMaskTest, NamesAndRanges) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // An unknown name and the empty name both give -1, which a caller must check before using it
    // as a layer.
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Layers 8 to 11 give 0x0F00 and layer 15 gives 0x8000.
    EXPECT_EQ(LayerMask::Range(8, 11) | LayerMask::Of(15), 0x8F00u);
    // A layer past the last bit gives an empty mask; shifting a 32-bit 1 by 32 would be undefined.
    EXPECT_EQ(LayerMask::Of(32), 0u);
}

}  // namespace
