// Teleport circles, the boat and the armed ship in the real home and harbour: the circle list
// and its teleport's energy, the boat's two trips, the ship's salvos and their price.

#include <functional>

#include "platform/ui/Text.h"
#include "player/Trajectory.h"
#include "world/MatrixPanel/MatrixItem.h"
#include "world/MatrixPanel/MatrixPanelCtrl.h"
#include "world/MatrixPanel/MatrixPanelManager.h"
#include "world/SailAi.h"
#include "world/SailSleep.h"
#include "world/ShipAi.h"
#include "world/TransportTap.h"
#include "world/TravelFixture.h"

namespace {

// Each case loads a map through the fixture, edits the tables or the player's record, taps a
// TransportTap and runs frames by hand. What happened is then read from the panel's rows, the
// record, the toasts and the objects' positions. The circle cases go from a tap to a list row to
// that row's send(). The harbour cases start the boat and the ship by taps, while the projectile
// and the rising thing are made on the spot. Table edits come before the tap or are followed by a
// Refresh, because the open list shows what it was built from.
constexpr int kHomeCircle = 602, kHarbourCircle = 603;
constexpr int kToHarbour = 26;  // the harbour circle's Matrix id

class Circles : public TravelFixture {
public:  // the cases' set-up lambdas reach the fixture
    void TapCircle() { Slotted(kHomeCircle)->GetComponent<TransportTap>()->Circle(); }
    // The wilds' circles (one per spot, always offered) left out, so the list holds the maps'.
    void OnlyMapCircles() {
        // With the wilds' rows gone the table ends at the harbour circle's row, which is why a
        // case below can reach that row as matrix.back().
        std::erase_if(Tables().matrix, [](const ::Matrix& m) { return m.Id > kToHarbour; });
    }
    eng::Object* List() { return Hub().MatrixPanel->Find("Bg/Content"); }
    std::vector<std::string> Rows() {
        std::vector<std::string> names;
        // Inactive rows are skipped and the children's order is kept, so comparing the whole
        // vector checks both which rows show and their order.
        for (const auto& row : List()->children())
            if (row->activeSelf()) names.push_back(row->name());
        return names;
    }
    // The row and its child must exist, as neither lookup is checked for null.
    std::string Cell(const char* row, const char* child) {
        return List()->Find(row)->FindComponent<eng::Text>(child)->text;
    }
};

TEST_F(Circles, TheListLeavesOutItsOwnCircleTheUnlockStepsAndUnrebuiltOnes) {
    Enter();
    OnlyMapCircles();
    TapCircle();
    ASSERT_TRUE(Hub().MatrixPanel->activeSelf());
    EXPECT_EQ(Hub().MatrixPanelManager->MatrixPanelctrl->NpcID, 7006);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Circle26"}) << "no unlock step, not its own";
    // The 10 is the energy this circle costs, the same 10 the teleport cases below pay.
    EXPECT_EQ(Cell("Circle26", "Text"), Text(555) + "10");
    EXPECT_EQ(Cell("Circle26", "Name"), Text(Tables().map.at(1).NameTX));

    // Another Npcid in the slot's record makes the harbour circle count as not rebuilt. Its row
    // stays in the list, but as Circle0, with text 562 for a name and no cost.
    RecordOf(kHarbourCircle).Npcid = 4;
    Hub().MatrixPanelManager->MatrixPanelctrl->Refresh();
    engine->Frame(1.0f / 30);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Circle0"});
    EXPECT_EQ(Cell("Circle0", "Name"), Text(562));
    EXPECT_EQ(Cell("Circle0", "Text"), "");
    List()->Find("Circle0")->GetComponent<MatrixItem>()->send();
    EXPECT_TRUE(Hub().MatrixPanel->activeSelf()) << "a row that cannot be used does nothing";

    // No record carries the slot's number any more, so the lookup for the harbour circle finds
    // nothing. The row added next has an Id above kToHarbour and survives only because
    // OnlyMapCircles has already run.
    RecordOf(kHarbourCircle).Id = 9999;
    Tables().matrix.push_back({.Id = 40, .Type = 1, .NpcId = 1, .MapId = 100, .Ep = 3});
    Hub().MatrixPanelManager->MatrixPanelctrl->Refresh();
    engine->Frame(1.0f / 30);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Circle40"})
        << "a circle with no record is left out; one of type 1 is always offered";
}

TEST_F(Circles, ATeleportPaysItsEnergyOnlyWhenItCanGo) {
    struct Case {
        const char* what;
        int energy;
        std::function<void(Circles&)> setUp;
        int energyAfter;
        const char* scene;
    };
    // The cost is 10: with 10 the teleport goes and leaves 0, with 9 it is refused and leaves 9.
    // In the last two cases 50 would be enough, but the destination cannot be loaded, so all 50
    // must remain.
    const Case cases[] = {
        {"energy equal to the cost", 10, [](Circles&) {}, 0, "Map201"},
        {"too little energy", 9, [](Circles&) {}, 9, "Main"},
        {"a map that is gone", 50, [](Circles& f) { f.Tables().matrix.back().MapId = 999; }, 50,
         "Main"},
        {"a scene that is not there", 50,
         [](Circles& f) { f.Tables().map.at(1).MapRes = "Nowhere"; }, 50, "Main"},
    };
    for (const Case& c : cases) {
        // Every case gets a world of its own: this ends the one standing and SetUp builds the
        // next, the last being left for the test's own TearDown. Nothing fetched from the fixture
        // may be kept from one case to the next.
        TearDown();
        SetUp();
        Enter();
        OnlyMapCircles();
        Record().PlayerPower = c.energy;
        // Runs after OnlyMapCircles, so that matrix.back() is the harbour's row, and before the
        // tap that builds the list.
        c.setUp(*this);
        TapCircle();
        engine->Frame(1.0f / 30);
        List()->Find("Circle26")->GetComponent<MatrixItem>()->send();
        EXPECT_EQ(Record().PlayerPower, c.energyAfter) << c.what;
        EXPECT_FALSE(Hub().MatrixPanel->activeSelf()) << c.what << ": the panel closes";
        // Only the shortage of energy has its toast checked here.
        if (c.energy < 10) {
            EXPECT_EQ(Toasts(), std::vector<std::string>{Text(513)}) << c.what;
        }
        // For the refused cases this is the scene already in play, so it shows that the teleport
        // led nowhere else.
        EXPECT_TRUE(RunUntilScene(c.scene)) << c.what;
    }
}

TEST_F(Circles, ATeleportWithinTheSceneMovesTheFigureAtOnce) {
    Enter("Main", true);
    // MapId 100 is the map being played, so sending this row moves the figure without a load.
    // Being of type 1 it needs no rebuilt slot, and since the row is found by name the other
    // circles may stay in the list.
    Tables().matrix.push_back({.Id = 990,
                               .Type = 1,
                               .NpcId = 1,
                               .MapId = 100,
                               .PosX = 150,
                               .PosY = 2,
                               .PosZ = 95,
                               .Ep = 3});
    TapCircle();
    engine->Frame(1.0f / 30);
    List()->Find("Circle990")->GetComponent<MatrixItem>()->send();
    // Read with no frame in between: send() itself must move the figure and write the new place
    // into the record.
    EXPECT_EQ(Hub().player->position(), glm::vec3(150, 2, 95));
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Record().PlaceZ, 95);
}

class Harbour : public TravelFixture {
public:  // the cases' set-up lambdas reach the fixture
    SailAi& Boat() { return *engine->scene().Find("Boat")->GetComponent<SailAi>(); }
    ShipAi& Ship() { return *engine->scene().Find("Ship")->GetComponent<ShipAi>(); }
    bool HudShown() { return Hub().MainPanel && Hub().MainPanel->activeSelf(); }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is asked before each frame and once more at the end, so it must be
        // harmless to ask twice. A limit of 20 seconds is about 600 frames.
        for (float t = 0; t < seconds && !done(); t += 1.0f / 30) engine->Frame(1.0f / 30);
        return done();
    }
};

TEST_F(Harbour, TheBoatSailsOutWithTheFigureAndBackToItsMooring) {
    Enter("Map201", true);
    SailAi& boat = Boat();
    const glm::vec3 mooring = boat.Op;
    eng::Object* pet = engine->scene().CreateObject("Pet");
    Hub().Pet = pet;
    Record().Pet = 3;
    auto* tap = boat.gameObject()->Find("Deck")->GetComponent<TransportTap>();
    tap->Boat();
    // Type is 2 on the way out, 3 on the way back and 1 once the boat is moored again.
    EXPECT_EQ(boat.Type, 2);
    EXPECT_EQ(Hub().player->parent(), boat.gameObject());
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(pet->activeSelf()) << "the pet waits out of sight";
    EXPECT_EQ(Record().Pet, 3) << "and stays the slot's";
    tap->Boat();
    EXPECT_EQ(boat.Type, 2) << "no new trip while it sails";
    ASSERT_TRUE(RunUntil([&] { return !boat.isSail; }, 20));
    EXPECT_LT(glm::length(boat.gameObject()->position() - glm::vec3(10, 2, 10)), 0.1f);
    EXPECT_EQ(Hub().player->parent(), boat.gameObject()) << "out there the figure stays aboard";
    EXPECT_TRUE(HudShown()) << "the HUD is back when the boat stops";
    // Kept to compare with the scale after the way back, which must be smaller still.
    const float shrunk = boat.gameObject()->localScale().x;
    EXPECT_LT(shrunk, 1.0f) << "it shrinks as it sails";

    tap->Boat();
    EXPECT_EQ(boat.Type, 3);
    // RunUntil asks before its first frame, so this wait depends on the tap having set isSail at
    // once.
    ASSERT_TRUE(RunUntil([&] { return !boat.isSail; }, 20));
    EXPECT_EQ(boat.Type, 1);
    EXPECT_LT(glm::length(boat.gameObject()->position() - mooring), 0.1f);
    EXPECT_EQ(Hub().player->parent(), nullptr) << "set down at the mooring";
    EXPECT_TRUE(pet->activeSelf());
    EXPECT_LT(boat.gameObject()->localScale().x, shrunk) << "the shrunk scale stays shrunk";
}

TEST_F(Harbour, ASalvoNeedsThreeGoldCostsTwoAndReloadsInThreeSeconds) {
    Enter("Map201");
    ShipAi& ship = Ship();
    auto* tap = ship.gameObject()->GetComponent<TransportTap>();
    // One short of the three gold needed, although a salvo costs only two. The refusal must leave
    // the ship loaded (isZd) and the salvo count where it was.
    Record().Gold = 2;
    tap->Ship();
    EXPECT_EQ(Toasts(), std::vector<std::string>{Text(ShipAi::kNoGoldText)});
    EXPECT_TRUE(ship.isZd);
    EXPECT_EQ(tap->salvo, 1) << "a refused salvo is tried again next time";

    Record().Gold = 3;
    // Drops the refusal's toast, so that the reloading toast checked further down has to stand
    // alone.
    eng::Notice::Clear();
    tap->Ship();
    // 3 - 2 = 1 gold left.
    EXPECT_EQ(Record().Gold, 1);
    EXPECT_FALSE(ship.isZd);
    EXPECT_EQ(tap->salvo, 2);
    // Times from the salvo: 0.1 s here with one ball out, 0.25 s after the next run with both,
    // 3.25 s when the ship is loaded again and 6.25 s when the balls are gone.
    engine->RunSeconds(0.1);
    EXPECT_EQ(engine->scene().FindComponents<Trajectory>().size(), 1u);
    engine->RunSeconds(0.15);
    std::vector<Trajectory*> balls = engine->scene().FindComponents<Trajectory>();
    ASSERT_EQ(balls.size(), 2u) << "the second shot 0.2 s after the first";
    EXPECT_EQ(balls[0]->speed, 5);
    EXPECT_EQ(balls[0]->Type, 4);
    // The one gold left would not pay for a salvo either, yet the toast is about reloading: that
    // check comes before the one for gold.
    tap->Ship();
    EXPECT_EQ(Toasts(), std::vector<std::string>{Text(ShipAi::kReloadingText)});
    EXPECT_EQ(Record().Gold, 1);
    engine->RunSeconds(3.0);
    EXPECT_TRUE(ship.isZd);
    engine->RunSeconds(3.0);
    EXPECT_TRUE(engine->scene().FindComponents<Trajectory>().empty())
        << "the balls land and are gone a second later";
}

TEST_F(Harbour, AProjectileFliesAnArcToJustPastItsAimAndStops) {
    Enter("Map201");
    eng::Object* ball = engine->scene().CreateObject("Ball");
    ball->SetPosition({0, 2, 0});
    auto* flight = ball->AddComponent<Trajectory>();
    // Target, speed and height must be set before Init(), which works out the stopping point from
    // them. The flight itself starts only with iskai.
    flight->Pos = {3, 2, 4};
    flight->speed = 5;
    flight->height = 1;
    flight->Init();
    // The aim is 5 away along (0.6, 0.8), and the stop lies 1.5 further on: 1.5 x 0.6 = 0.9 and
    // 1.5 x 0.8 = 1.2.
    EXPECT_NEAR(flight->_stopPos.x, 3 + 0.9f, 1e-4);
    EXPECT_NEAR(flight->_stopPos.z, 4 + 1.2f, 1e-4);
    flight->iskai = true;
    float highest = 0;
    // 6.5 units at 5 a second take about 1.3 s, or 65 of these frames; the limit of 100 only keeps
    // a ball that never stops from hanging the test.
    for (int i = 0; i < 100 && !flight->isD; ++i) {
        engine->Frame(0.02f);
        highest = std::max(highest, ball->position().y);
    }
    EXPECT_TRUE(flight->isD);
    const glm::vec3 past = ball->position() - flight->_stopPos;
    EXPECT_LT(glm::length(glm::vec2(past.x, past.z)), flight->speed * 0.02f)
        << "the last step may go a little past the stop, never a whole step";
    // The start height of 2 plus the arc's height of 1.
    EXPECT_NEAR(highest, 3, 0.05) << "the arc's peak at mid-way";
}

TEST_F(Harbour, TheRisingThingClimbsOnlyInTheHarbour) {
    Enter("Map201");
    eng::Object* thing = engine->scene().CreateObject("Balloon");
    thing->SetPosition({20, 2, 20});
    thing->AddComponent<SailSleep>();
    engine->RunSeconds(1);
    EXPECT_GT(thing->position().y, 3);
    EXPECT_NEAR(thing->position().y - 2, thing->position().z - 20, 1e-3) << "45 degrees";
    engine->RunSeconds(5);
    // Looked up by name again, because the pointer may not be used once the object is destroyed.
    EXPECT_FALSE(engine->scene().Find("Balloon")) << "gone above 10";

    TearDown();
    SetUp();
    Enter("Main");
    eng::Object* other = engine->scene().CreateObject("Balloon");
    other->AddComponent<SailSleep>();
    engine->Frame(1.0f / 30);
    // In any other map the component switches its object off within the first frame.
    EXPECT_FALSE(other->activeSelf());
}

}  // namespace
