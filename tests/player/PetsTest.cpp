// Pets on the real "Main" scene with a companion set up by the test: where the two spawners put
// the pet, which pet they make, and how it follows the companion model.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "player/PetGo.h"
#include "player/PlayerTools.h"
#include "world/WorldFixture.h"

namespace {

constexpr int kPuppy = 16;  // the first pet-kind tool
constexpr int kSword = 3;   // a tool whose model the test takes away

class Pets : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StartNewGame();
        EnterMain();
        // The companion object stands under a holder away from the origin, its model a little
        // off the object: a local position taken as a world one would put the pet far away.
        eng::Scene& scene = engine->scene();
        eng::Object* holder = scene.CreateObject("Holder");
        holder->SetPosition({100, 2, 80});
        companion = scene.CreateObject("Companion", holder);
        companion->SetLocalPosition({10, 0.5f, 4});
        model = scene.CreateObject("Model", companion);
        model->SetLocalPosition({1, 0, -2});
        Hub().Mnpc = companion;
    }

    UiManager& Hub() { return *UiManager::_Instance; }
    int& PetInUse() { return Hub().PlayerRecord().Pet; }
    eng::Object* Pet() { return Hub().Pet.get(); }
    // Plays frames until the destroyed objects have left the scene.
    void EndFrame() { engine->Frame(0); }

    eng::Object* companion = nullptr;
    eng::Object* model = nullptr;
};

}  // namespace

TEST_F(Pets, MakePetPutsThePetBehindTheModelAndGeneratePetBesideTheObject) {
    PetInUse() = kPuppy;
    Tools::MakePet();
    ASSERT_TRUE(Pet());
    EXPECT_EQ(Pet()->parent(), nullptr) << "at the scene root";
    const glm::vec3 behind = model->position() + glm::vec3(-5, 0, -5);
    EXPECT_NEAR(glm::distance(Pet()->position(), behind), 0, 1e-4f);
    // It looks at the model and follows it.
    const glm::vec3 toModel = glm::normalize(model->position() - Pet()->position());
    EXPECT_GT(glm::dot(Pet()->forward(), toModel), 0.999f);
    auto* follower = Pet()->GetComponent<PetGo>();
    ASSERT_TRUE(follower);
    EXPECT_TRUE(follower->IsOk);
    EXPECT_EQ(follower->player.get(), model);

    eng::Object* first = Pet();
    Tools::GeneratePet(0);
    ASSERT_TRUE(Pet());
    EXPECT_NE(Pet(), first);
    EXPECT_TRUE(first->destroyPending()) << "the old pet is replaced";
    const glm::vec3 beside = companion->position() + glm::vec3(2, 0, 2);
    EXPECT_NEAR(glm::distance(Pet()->position(), beside), 0, 1e-4f);
    EXPECT_EQ(Pet()->GetComponent<PetGo>()->player.get(), model);
}

TEST_F(Pets, NoPetInUseOrNoModelLeavesNoPet) {
    PetInUse() = kPuppy;
    Tools::MakePet();
    eng::Object* pet = Pet();
    ASSERT_TRUE(pet);
    // No pet in use: MakePet leaves the pet there alone, GeneratePet removes it.
    PetInUse() = 0;
    Tools::MakePet();
    EXPECT_EQ(Pet(), pet);
    EXPECT_FALSE(pet->destroyPending());
    Tools::GeneratePet(kPuppy);
    EXPECT_EQ(Pet(), nullptr);
    EXPECT_TRUE(pet->destroyPending());
    EndFrame();

    Tables().tool.at(kSword).ZModel.clear();
    for (int position : {kSword, 99, -1}) {
        PetInUse() = position;
        Tools::MakePet();
        Tools::GeneratePet(position);
        EXPECT_EQ(Pet(), nullptr) << position;
    }
}

TEST_F(Pets, PetJudgeSpawnsOnlyAPetOfThePetTable) {
    PetInUse() = kSword;  // a tool, but no Pet row
    Tools::PetJudge();
    EXPECT_EQ(Pet(), nullptr);
    PetInUse() = kPuppy;
    Tools::PetJudge();
    ASSERT_TRUE(Pet());
    EXPECT_NEAR(glm::distance(Pet()->position(), companion->position() + glm::vec3(2, 0, 2)), 0,
                1e-4f);
}

TEST_F(Pets, APetStandsWithinReachAndClosesAShareOfTheWayBeyondIt) {
    PetInUse() = kPuppy;
    Tools::MakePet();
    eng::Object& pet = *Pet();
    auto* animator = pet.GetComponentInChildren<eng::Animator>(true);
    ASSERT_TRUE(animator);
    const float step = eng::Time::fixedDeltaTime();

    // Ten units away: the next step covers 15 step lengths and the run starts at that speed.
    pet.SetPosition(model->position() + glm::vec3(10, 0, 0));
    engine->Frame(step);
    EXPECT_NEAR(glm::distance(pet.position(), model->position()), 10 - 15 * step, 1e-3f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 10);

    // Within 1.5 units: it stands still, and the run it was on stops.
    const glm::vec3 near = model->position() + glm::vec3(1.45f, 0, 0);
    pet.SetPosition(near);
    engine->Frame(step);
    EXPECT_EQ(pet.position(), near);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0);
    EXPECT_FALSE(pet.GetComponent<PetGo>()->isRun);
}

TEST_F(Pets, APetFollowsTheModelWhereverItWalks) {
    PetInUse() = kPuppy;
    Tools::MakePet();
    model->SetPosition(model->position() + glm::vec3(30, 0, 12));
    engine->RunSeconds(5);
    EXPECT_LE(glm::distance(Pet()->position(), model->position()), PetGo::kNear + 0.01f);
}
