// The world-object spawner over small tables and templates of its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guests/NpcMoveAi.h"
#include "home/BuildAi.h"
#include "platform/TestEngine.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Shape.h"
#include "player/BotanyInteraction.h"
#include "player/EnemyMoveAi.h"
#include "player/PreyMoveAi.h"
#include "shell/DataManager.h"
#include "world/SpawnTools.h"

namespace {

// Model rows by list position; 0 is never attached.
enum ModelRow { kNone, kBody, kBush, kHut, kSword, kCape, kWalker, kMissing, kLeaf };
// Structure rows by list position.
enum StructureRow { kSBody, kSBush, kSHut, kSArmed, kSMissing, kSBushWithLeaf, kSBareArmed };

// Gives each test an engine with small hand-written tables in place of the game's own. A spawn
// follows list positions: a world-object row names a structure row, which names model rows, which
// name templates. Tests add a row with Row and pass its position to Spawn.
class Spawner : public ::testing::Test {
protected:
    // The path is joined to the macro by the preprocessor's rule for adjacent literals, so the
    // macro must be a string literal.
    TestEngine world{HOMESTEAD_TEST_DATA "/assets"};
    DataManager* tables = nullptr;

    void SetUp() override {
        // The scene object owns the component; tables merely points to it and is valid as long as
        // the world is.
        tables = world.scene().CreateObject("DataManager")->AddComponent<DataManager>();
        // The order must match ModelRow, since rows are found by position. The second value is the
        // scale factor and the last the Motion; "Gone" has no template behind it.
        tables->Model = {
            {0, 1, "Nothing", "", ""},  {1, 2, "Body", "", ""},     {2, 1, "Bush", "", ""},
            {3, 1, "Hut", "", ""},      {4, 0.5f, "Sword", "", ""}, {5, 1, "Cape", "", ""},
            {6, 1, "Body", "", "Walk"}, {7, 1, "Gone", "", ""},     {8, 3, "Leaf", "", "Walk"}};
        auto plain = [](int subject) { return ::Structure{0, 0, subject, 0, 0, 0, 0, 0}; };
        // The order must match StructureRow. The second value is the structure's type: the type 3
        // row lists two weapons and an ornament, the type 2 row a material, and the plain rows
        // just a body.
        tables->structure = {plain(kBody),
                             plain(kBush),
                             plain(kHut),
                             {3, 3, kWalker, kSword, kSword, kCape, 0, 0},
                             plain(kMissing),
                             {5, 2, kBush, 0, 0, 0, 0, kLeaf},
                             {6, 3, kBody, 0, 0, 0, 0, 0}};
    }

    // A world-object row of its own, at the end of the table; returns its list position.
    int Row(int type, int category, int structure) {
        // Taken before the push, so it is the position that the new row will have, and it serves
        // as its id too.
        const int pos = static_cast<int>(tables->worldnpc.size());
        tables->worldnpc.push_back({pos, type, category, structure});
        tables->toil.push_back({});
        // The offset of 500 keeps the toil id apart from the row's position: the object of row 4
        // must carry 504, so a mix-up of the two would show.
        tables->toil.back().Id = 500 + pos;
        tables->toil.back().NpcId = pos;
        return pos;
    }

    // The default 77 matches no other number in these tables, so finding it in a component proves
    // that the argument was passed on.
    eng::Object* Spawn(int npc, glm::vec3 at = {1, 2, 3}, glm::vec3 angles = {0, 90, 0},
                       int reBuildId = 77) {
        // The right hand's path comes before the left's; swapping two strings here would still
        // compile.
        return Tools::GenerateTWO(0, npc, at, angles.x, angles.y, angles.z, "Rig/HandR",
                                  "Rig/HandL", "Rig/Back", reBuildId);
    }
};

}  // namespace

TEST_F(Spawner, EachKindGetsItsTagLayerAndBehaviour) {
    using Check = std::function<bool(eng::Object&)>;
    struct Case {
        int type, category, structure;
        const char* tag;
        int layer;
        Check behaviour;
        bool ring;
    };
    // Kinds without a behaviour must carry none of these five components.
    auto none = [](eng::Object& o) {
        return !o.GetComponent<NpcMoveAi>() && !o.GetComponent<EnemyMoveAi>() &&
               !o.GetComponent<PreyMoveAi>() && !o.GetComponent<BotanyInteraction>() &&
               !o.GetComponent<BuildAi>();
    };
    // The rebuild id reaches just some kinds: 9/0 keeps it as getintid and 11/12 as ReBuildId,
    // while 11/4 and 12/0 must have 0 although the call passes 77.
    const std::vector<Case> cases = {
        {5, 0, kSBody, "Untagged", 0, none, false},
        {6, 7, kSBody, "ShopNpc", 22,
         [&](eng::Object& o) {
             // A keeper of this kind has a collider raised by half a unit but no guest behaviour,
             // unlike category 3 of the same type.
             auto* box = o.GetComponent<eng::BoxCollider>();
             return none(o) && box && box->center == glm::vec3(0, 0.5f, 0);
         },
         false},
        {6, 3, kSBody, "Npc", 22,
         [](eng::Object& o) {
             auto* ai = o.GetComponent<NpcMoveAi>();
             // Open must hold the place of the spawn, so the position has to be set before it is
             // recorded.
             return ai && ai->Category == 3 && ai->Open == o.position();
         },
         false},
        {7, 1, kSBody, "Enemy", 21,
         [](eng::Object& o) { return o.GetComponent<EnemyMoveAi>() != nullptr; }, true},
        {8, 1, kSBody, "Prey", 21,
         [](eng::Object& o) {
             auto* ai = o.GetComponent<PreyMoveAi>();
             return ai && ai->PlantKind && ai->ToilId == 500 + ai->Id;
         },
         true},
        {9, 0, kSBush, "Res", 22,
         [](eng::Object& o) {
             auto* res = o.GetComponent<BotanyInteraction>();
             return res && res->getintid == 77 && res->ToilId == 500 + res->Id;
         },
         false},
        {10, 0, kSHut, "Box", 22,
         [](eng::Object& o) { return o.GetComponent<BuildAi>() != nullptr; }, false},
        {11, 12, kSHut, "Build", 22,
         [](eng::Object& o) { return o.GetComponent<BuildAi>()->ReBuildId == 77; }, false},
        {11, 4, kSHut, "Build", 22,
         [](eng::Object& o) { return o.GetComponent<BuildAi>()->ReBuildId == 0; }, false},
        {12, 0, kSHut, "Fish", 22,
         [](eng::Object& o) {
             auto* fish = o.GetComponent<BotanyInteraction>();
             return fish && fish->getintid == 0 && fish->ToilId == 500 + fish->Id;
         },
         false},
        {13, 0, kSHut, "Untagged", 0, none, false},
    };
    for (const Case& c : cases) {
        // Names the failing case in each message, for instance "kind 11/4".
        const std::string what =
            "kind " + std::to_string(c.type) + "/" + std::to_string(c.category);
        eng::Object* made = Spawn(Row(c.type, c.category, c.structure));
        ASSERT_TRUE(made) << what;
        EXPECT_EQ(made->parent(), nullptr) << what;
        EXPECT_EQ(made->tag(), c.tag) << what;
        EXPECT_EQ(made->layer(), c.layer) << what;
        EXPECT_TRUE(c.behaviour(*made)) << what;
        // Types 7 and 8 carry the ring; for the other kinds its absence is checked as well.
        EXPECT_EQ(made->Find("Jsy") != nullptr, c.ring) << what;
        auto* body = made->GetComponent<eng::Rigidbody>();
        ASSERT_TRUE(body) << what;
        // This holds even for kinds without a behaviour: physics must not move a spawned object.
        EXPECT_TRUE(body->isKinematic && body->freezePosition && body->freezeRotation) << what;
    }
}

TEST_F(Spawner, RingsFollowTheBodysScaleForEnemiesOnly) {
    // The body model's factor is 2, so the body's scale is (2, 2, 2).
    struct Case {
        int type, category;
        glm::vec3 position, scale;
        glm::vec4 colour;
    };
    const glm::vec4 red{1, 0, 0, 0.2f};
    // Positions and scales are local to a body of factor 2. The small enemy's 0.35 therefore comes
    // to 0.7 in the world, while the prey's 0.7 is not adjusted and comes to 1.4. For prey the
    // category changes just the colour.
    const std::vector<Case> cases = {
        {7, 2, {0, 0.1f, 0.75f}, {1, 1, 1.25f}, red},
        {7, 1, {0, 0.1f, 0.35f}, {0.75f, 1, 0.75f}, red},
        {8, 2, {0, 0.1f, 0.7f}, {0.75f, 1, 0.75f}, {0, 0, 1, 1}},
        {8, 1, {0, 0.1f, 0.7f}, {0.75f, 1, 0.75f}, red},
    };
    for (const Case& c : cases) {
        eng::Object* made = Spawn(Row(c.type, c.category, kSBody));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->localScale(), glm::vec3(2));
        eng::Object* ring = made->Find("Jsy");
        ASSERT_TRUE(ring);
        for (int axis = 0; axis < 3; ++axis) {
            // Each axis is compared with a tolerance because the values come out of float
            // arithmetic on the body's scale.
            EXPECT_NEAR(ring->localPosition()[axis], c.position[axis], 1e-5f)
                << c.type << c.category;
            EXPECT_NEAR(ring->localScale()[axis], c.scale[axis], 1e-5f) << c.type << c.category;
        }
        auto* tint = ring->GetComponent<eng::Shape>();
        ASSERT_TRUE(tint);
        EXPECT_EQ(glm::vec4(tint->r, tint->g, tint->b, tint->a), c.colour);
    }
}

TEST_F(Spawner, WeaponsAndOrnamentHangOnTheirBonesTurnedByTheSpawnsAngles) {
    const glm::vec3 angles{0, 90, 0};
    eng::Object* made = Spawn(Row(5, 0, kSArmed), {10, 0, 10}, angles);
    ASSERT_TRUE(made);
    struct Hang {
        const char* bone;
        const char* part;
    };
    for (Hang h :
         {Hang{"Rig/HandL", "Sword"}, Hang{"Rig/HandR", "Sword"}, Hang{"Rig/Back", "Cape"}}) {
        eng::Object* bone = made->Find(h.bone);
        // Exactly one child: a part hung twice, or on the wrong bone, fails here.
        ASSERT_TRUE(bone && bone->children().size() == 1) << h.bone;
        eng::Object* part = bone->children().front().get();
        // A test for a prefix, so a suffix added to the name of a copy does no harm.
        EXPECT_EQ(part->name().rfind(h.part, 0), 0u) << h.bone;
        EXPECT_LT(glm::distance(part->position(), bone->position()), 1e-4f) << h.bone;
        const glm::quat want = eng::QuatFromEuler(angles);
        // q and -q describe the same rotation, so the sign of the dot product is dropped and 1
        // means equal.
        EXPECT_NEAR(std::abs(glm::dot(part->rotation(), want)), 1.0f, 1e-4f) << h.bone;
    }
    // The sword's own row halves the template's scale.
    const eng::Object* sword = made->Find("Rig/HandL")->children().front().get();
    // The factor multiplies the template's own proportions; setting it outright would give 0.5 on
    // all three axes.
    EXPECT_LT(glm::distance(sword->localScale(), glm::vec3(0.5f, 1, 0.5f)), 1e-4f);
    // A type-3 structure listing nothing attaches nothing, whatever the bone paths.
    eng::Object* bare = Tools::GenerateTWO(0, Row(5, 0, kSBareArmed), {}, 0, 0, 0, "", "", "", 0);
    ASSERT_TRUE(bare);
    for (const char* bone : {"Rig/HandL", "Rig/HandR", "Rig/Back"})
        EXPECT_TRUE(bare->Find(bone)->children().empty()) << bone;
}

TEST_F(Spawner, MotionNamesTheControllerOfTheBodyAndOfAMaterial) {
    // This structure's body is model row 6, the same template as row 1 but with the Motion "Walk",
    // which becomes "Animator/Walk".
    eng::Object* walker = Spawn(Row(5, 0, kSArmed));
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->GetComponent<eng::Animator>()->controller, "Animator/Walk");
    EXPECT_EQ(walker->GetComponent<eng::Animator>()->currentStateName(), "Walk");
    // No Motion: the template's own controller stays.
    eng::Object* plain = Spawn(Row(5, 0, kSBody));
    EXPECT_EQ(plain->GetComponent<eng::Animator>()->controller, "Animator/Idle");
    // A material model sits on the body, scaled by its row, with its row's controller.
    eng::Object* bush = Spawn(Row(9, 0, kSBushWithLeaf));
    // The bush is the body itself, so its single child must be the leaf.
    ASSERT_TRUE(bush && bush->children().size() == 1);
    eng::Object* leaf = bush->children().front().get();
    EXPECT_EQ(leaf->localPosition(), glm::vec3(0));
    EXPECT_EQ(leaf->GetComponent<eng::Animator>()->controller, "Animator/Walk");
}

TEST_F(Spawner, AMissingTemplateMakesNothingAndEachCallMakesANewObject) {
    // Compared as a difference, because the scene already holds the object with the tables.
    const size_t before = world.scene().roots().size();
    EXPECT_EQ(Spawn(Row(13, 0, kSMissing)), nullptr);
    // A frame passes so that a half-made object, or one waiting to be removed, would have settled
    // before the count.
    world->RunFrames(1);
    EXPECT_EQ(world.scene().roots().size(), before);
    // One row used twice: the spawner must not hand back the object of the first call, even for an
    // equal place and id.
    const int hut = Row(11, 12, kSHut);
    eng::Object* a = Spawn(hut);
    eng::Object* b = Spawn(hut);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->position(), b->position());
}
