// The companion figure on the real "Main" scene: its start dresses it from the save and brings
// its pet; a rebuild's shapes; the player figure's model lookups; the trip's walker start rules.
#include <gtest/gtest.h>

#include "guests/TuanGo.h"
#include "platform/anim/Animator.h"
#include "player/MrNpc.h"
#include "player/PlayerAction.h"
#include "player/PlayerTools.h"
#include "shell/SlotBuilder.h"
#include "world/WorldFixture.h"

namespace {

constexpr int kHuntingBow = 2, kChainMail = 6, kCape = 10, kBicycle = 14, kRabbit = 18;

class Companion : public WorldFixture {
protected:
    ::Archive& Enter(int clothing = 4, int weapon = 0, int back = 0, int car = 0, int pet = 0) {
        ::Data& slot = StartNewGame();
        SlotBuilder::FillLists(slot, Tables());
        ::Archive& r = slot.AcctonArchive[0];
        // These fields have to be set before EnterMain, because the companion dresses from the
        // save as the scene starts.
        r.NBuId = 30;
        r.Clothing = clothing;
        r.Weapon = weapon;
        r.Back = back;
        r.Car = car;
        r.Pet = pet;
        // Three different values, so a companion that wrote its own position into the player's
        // saved place would be noticed.
        r.PlaceX = 1;
        r.PlaceY = 2;
        r.PlaceZ = 3;
        EnterMain();
        // The record comes from the hub and not from the slot filled above, so tests read and
        // change the one the running scene uses.
        return UiManager::_Instance->PlayerRecord();
    }
    UiManager& Hub() { return *UiManager::_Instance; }
    eng::Object* Model() {
        // A rebuild can leave the old model among the children until a frame removes it, so dying
        // ones are passed over. Null means that no live model is left.
        for (const auto& c : Hub().Mnpc->children())
            if (!c->destroyPending()) return c.get();
        return nullptr;
    }
    static std::string Bone(const std::string& path, const char* part) { return path + "/" + part; }
};

}  // namespace

TEST_F(Companion, ItsStartDressesItFromTheSaveAtHomeAndBringsThePetASecondLater) {
    const ::Archive& r = Enter(kChainMail, kHuntingBow, kCape, 0, kRabbit);
    eng::Object* body = Model();
    ASSERT_TRUE(body);
    EXPECT_EQ(Hub().Mnpc->childCount(), 1u) << "the scene's stand-in is gone";
    EXPECT_EQ(body->name(), "Body");
    EXPECT_NEAR(glm::distance(body->position(), MrNpc::kHome), 0, 1e-4f);
    // The angle gets a wider margin than the position, as converting a rotation to degrees and
    // back loses some precision.
    EXPECT_NEAR(body->eulerAngles().y, 90, 1e-2f);
    auto* animator = body->GetComponent<eng::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FALSE(animator->GetBool("Ride"));
    EXPECT_TRUE(body->Find(Bone(Hub().WeaponRig, "WeaponR")));
    EXPECT_TRUE(body->Find(Bone(Hub().BackObj, "Back")));
    ASSERT_TRUE(body->GetComponent<TuanGo>());
    // The walker component is there from the start but switched off; it is enabled only once a
    // trip begins.
    EXPECT_FALSE(body->GetComponent<TuanGo>()->enabled());
    EXPECT_FALSE(body->GetComponent<PlayerAction>());
    EXPECT_EQ(r.PlaceX, 1) << "the player figure's saved place stays";
    EXPECT_EQ(r.PlaceZ, 3);
    // The pet must be missing now and present after 1.1 s, which together pin its arrival to the
    // delay and not to the start itself.
    EXPECT_FALSE(Hub().Pet);
    engine->RunSeconds(1.1f);
    ASSERT_TRUE(Hub().Pet);
    // Searching backwards from position 0 tests for a prefix, so the pet's name may carry a
    // suffix.
    EXPECT_EQ(Hub().Pet->name().rfind("Rabbit", 0), 0u);
}

TEST_F(Companion, RidingItSitsOnTheVehiclesSeatAndWithoutAModelARebuildMakesOneAtHome) {
    Enter(kChainMail, kHuntingBow, kCape, kBicycle);
    eng::Object* car = Model();
    ASSERT_TRUE(car);
    EXPECT_EQ(car->name(), "Car");
    EXPECT_EQ(car->tag(), "Player");
    // When riding, the vehicle is the model and carries the walker, while the rider hangs below it
    // on the seat.
    EXPECT_TRUE(car->GetComponent<TuanGo>());
    eng::Object* rider = car->Find("Seat/Body");
    ASSERT_TRUE(rider);
    EXPECT_TRUE(rider->GetComponent<eng::Animator>()->GetBool("Ride"));
    EXPECT_TRUE(rider->GetComponent<PlayerAction>());
    EXPECT_TRUE(rider->Find(Bone(Hub().BackObj, "Back")));
    // The search covers every level below the rider, so a weapon hung on another bone would be
    // found too.
    EXPECT_FALSE(rider->FindDeep("WeaponR")) << "riding, the companion carries no weapon";

    // A look outside the table ends the rebuild; with no model left the next one stands at home.
    Hub().PlayerRecord().Car = 0;
    Hub().PlayerRecord().Clothing = 99;
    // The rebuild has to throw on clothing 99 instead of dressing the companion in something else.
    EXPECT_ANY_THROW(Tools::PlaHZ());
    for (const auto& c : Hub().Mnpc->children()) eng::Destroy(c.get());
    // Destroy only marks the models. A frame of zero length removes them without moving any timer,
    // so the next rebuild starts from an empty parent.
    engine->Frame(0);
    ASSERT_FALSE(Model());
    Hub().PlayerRecord().Clothing = kChainMail;
    Tools::PlaHZ();
    ASSERT_TRUE(Model());
    EXPECT_EQ(Model()->name(), "Body");
    EXPECT_NEAR(glm::distance(Model()->position(), MrNpc::kHome), 0, 1e-4f);
}

TEST_F(Companion, ThePlayerFiguresLookupsAndTheWalkersStartRules) {
    Enter();
    // An id of 0, a negative one and these weapon pairs all have to give null without throwing, so
    // callers can take null as nothing to show.
    for (eng::Object* none :
         {Tools::PlayerBody(0), Tools::PlayerBack(0), Tools::PlayerCar(0), Tools::PlayerBody(-7),
          Tools::PlayerWeapon(1, 3), Tools::PlayerWeapon(0, 1)})
        EXPECT_EQ(none, nullptr);
    MrNpc& companion = *MrNpc::OfHub();
    TuanGo& walker = *Model()->GetComponent<TuanGo>();
    companion.Maox();  // no trip
    companion.Xun();
    // Longer than the one second start delay, so a start wrongly set off by either call would have
    // shown by now.
    engine->RunSeconds(1.5f);
    EXPECT_FALSE(walker.enabled());
    companion.Op = 0;
    companion.Tp = 5;
    companion.Type = 0;
    companion.Mx = true;
    companion.Xun();
    // Checked before any time has passed: Xun may only schedule the start, not enable the walker
    // at once.
    EXPECT_FALSE(walker.enabled()) << "a second later";
    engine->RunSeconds(1.1f);
    EXPECT_TRUE(walker.enabled() && walker.Go);
    // The companion's own value is 0, so a second start that copied it over would turn this 3 back
    // and be caught.
    walker.Op = 3;
    companion.Maox();
    EXPECT_EQ(walker.Op, 3) << "a walk under way is not started again";
}
