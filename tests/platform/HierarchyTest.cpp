/*
 * Checks the object tree: lookup by name and by path, sibling order, and how world transforms
 * follow from parents. Objects are made in a test engine's scene and then moved, hidden or given a
 * new parent, with the derived values read back after each change. Rotations are also converted
 * from Euler angles to quaternions and back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <glm/gtc/epsilon.hpp>

#include "TestEngine.h"
#include "platform/scene/Object.h"

namespace {

// Compares axis by axis with a tolerance, because values that went through rotation and scaling
// rarely match exactly.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

}  // namespace

TEST(Hierarchy, FindsByNameAndChildPathAndOrdersSiblings) {
    TestEngine t;
    eng::Object* canvas = t.scene().CreateObject("Canvas");
    eng::Object* panel = t.scene().CreateObject("Panel", canvas);
    eng::Object* bg = t.scene().CreateObject("Bg", panel);
    eng::Object* btn = t.scene().CreateObject("BackBtn", bg);
    eng::Object* other = t.scene().CreateObject("Other", canvas);
    EXPECT_EQ(panel->Find("Bg/BackBtn"), btn);
    EXPECT_EQ(panel->Find("Bg/Missing"), nullptr);
    // The scene takes either a full path from a root or a bare name at any depth, while an
    // object's own Find starts at its children.
    EXPECT_EQ(t.scene().Find("Canvas/Panel/Bg"), bg);
    EXPECT_EQ(t.scene().Find("BackBtn"), btn);
    EXPECT_EQ(btn->Path(), "Canvas/Panel/Bg/BackBtn");

    EXPECT_EQ(other->SiblingIndex(), 1);
    // Panel was made first and stands at 0 with Other at 1; the move swaps them.
    panel->SetAsLastSibling();
    EXPECT_EQ(panel->SiblingIndex(), 1);
    EXPECT_EQ(canvas->child(0), other);

    bg->SetActive(false);
    EXPECT_EQ(t.scene().Find("BackBtn"), nullptr) << "find by name sees active objects only";
    EXPECT_EQ(panel->Find("Bg/BackBtn"), btn) << "a child path finds inactive children";
}

TEST(Hierarchy, ReparentingKeepsTheWorldTransformWhenAsked) {
    TestEngine t;
    eng::Object* a = t.scene().CreateObject("A");
    a->SetPosition({10, 0, 0});
    a->SetEulerAngles({0, 90, 0});
    a->SetLocalScale({2, 2, 2});
    eng::Object* b = t.scene().CreateObject("B");
    b->SetPosition({1, 2, 3});
    // Keeping the world transform means new local values: under a parent scaled by 2, B needs a
    // local scale of one half to stay at 1.
    b->SetParent(a, true);
    EXPECT_TRUE(Near(b->position(), {1, 2, 3}));
    EXPECT_TRUE(Near(b->lossyScale(), {1, 1, 1}));

    eng::Object* c = t.scene().CreateObject("C");
    c->SetLocalPosition({1, 0, 0});
    c->SetParent(a, false);
    // Turned 90 degrees about Y and doubled: local +X lands on world -Z, two units out.
    EXPECT_TRUE(Near(c->position(), {10, 0, -2}));
    // Forward is local +Z, which a turn of 90 degrees about Y brings to world +X.
    EXPECT_TRUE(Near(a->forward(), {1, 0, 0}));
}

TEST(Hierarchy, EulerAnglesRoundTripInTheGamesOrder) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 200, 0}, {0, 0, 270}, {80, 10, 5}};
    for (const auto& e : cases) {
        glm::vec3 back = eng::EulerFromQuat(eng::QuatFromEuler(e));
        glm::quat q1 = eng::QuatFromEuler(e), q2 = eng::QuatFromEuler(back);
        // Different angles can describe the same turn, and so can q and -q. The size of the dot
        // product is near 1 whenever the two rotations agree, so that is compared and not the
        // angles.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    EXPECT_TRUE(Near(eng::EulerFromQuat(eng::QuatFromEuler({30, 45, 60})), {30, 45, 60}, 1e-3f));
}
