// Travel by item, metro and exit, and the world map's flight, in the real home: where each ends
// (moved here, loading another scene, or nothing), what the record and the file hold, and what
// is spent or kept when a check fails.

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/Rows.h"
#include "world/TravelFixture.h"
#include "world/TravelTools.h"
#include "world/WMapPanel/WMapPanelCtrl.h"
#include "world/WMapPanel/WMapPanelManager.h"

namespace {

using Tools::TravelEnd;

// These are ids of rows in the map table. The harbour's scene is Map201 and the home's is Main, so
// ids and scene names are compared separately.
constexpr int kHome = 100, kHarbour = 201;
constexpr int kClosedText = 661;

::Convey Destination(int id, int npc, const char* area, int map, glm::ivec3 at) {
    return {.Id = id,
            .NpcId = npc,
            .AreaO = area,
            .MapId = map,
            .PosX = at.x,
            .PosY = at.y,
            .PosZ = at.z};
}

// Each travel call looks the rows up by a different column: MapInto by NpcId, MapCnto by Id and
// MapShift by AreaO.
class Travel : public TravelFixture {
public:  // the cases' set-up lambdas reach the fixture
    void UseDestinations() {
        // The whole table is replaced, so no other row can match. An AreaO of "No" marks a closed
        // destination, while any other text there is the exit's name. Map 999 has no row in the
        // map table, which makes row 3 fail for an item and row 5 give way to row 6 for the exit.
        Tables().convey = {
            Destination(1, 7004, "", kHarbour, {40, 2, 21}),
            Destination(2, 5, "No", kHarbour, {1, 2, 3}),
            Destination(3, 6, "", 999, {1, 2, 3}),
            Destination(4, 8, "", kHome, {150, 2, 90}),
            Destination(5, 0, "Gate", 999, {7, 7, 7}),  // an exit whose map is gone: passed over
            Destination(6, 0, "Gate", kHarbour, {12, 2, 30}),
        };
    }
};

TEST_F(Travel, ItemMetroAndExitEndAsTheirRowSays) {
    struct Case {
        const char* what;
        bool figure;
        std::function<TravelEnd()> travel;
        TravelEnd end;
        glm::vec3 place;    // PlaceX..Z afterwards
        const char* scene;  // loading, or open afterwards
        bool toast;         // the closed-destination toast
    };
    const glm::vec3 start{60, 2, 50};  // a new game's place
    const Case cases[] = {
        {"item to another map",
         false,
         [] { return Tools::MapInto(7004); },
         TravelEnd::Loading,
         {40, 2, 21},
         "Map201",
         false},
        {"item with no row", false, [] { return Tools::MapInto(77); }, TravelEnd::None, start,
         "Main", false},
        {"item to a closed place", false, [] { return Tools::MapInto(5); }, TravelEnd::None, start,
         "Main", true},
        {"item to a map that is gone", false, [] { return Tools::MapInto(6); }, TravelEnd::None,
         start, "Main", false},
        {"item to the open scene, no figure",
         false,
         [] { return Tools::MapInto(8); },
         TravelEnd::Here,
         {150, 2, 90},
         "Main",
         false},
        {"metro by id",
         false,
         [] { return Tools::MapCnto(1); },
         TravelEnd::Loading,
         {40, 2, 21},
         "Map201",
         false},
        {"metro to a closed place", false, [] { return Tools::MapCnto(2); }, TravelEnd::None, start,
         "Main", true},
        {"exit: the first row whose map exists",
         false,
         [] { return Tools::MapShift("Gate"); },
         TravelEnd::Loading,
         {12, 2, 30},
         "Map201",
         false},
        {"exit with no row", false, [] { return Tools::MapShift("Nowhere"); }, TravelEnd::None,
         start, "Main", false},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once and will run TearDown at the end, so each pass
        // tears down first to keep the two paired. Without the restart, a place or scene left by
        // one case would leak into the next.
        TearDown();
        SetUp();
        Enter("Main", c.figure);
        UseDestinations();
        Record().onMet = 1;
        Record().toMID = 9;
        EXPECT_EQ(c.travel(), c.end) << c.what;
        // Checked before any frame of the load runs: the destination is in the record as soon as
        // the call returns. A refused trip leaves the starting place untouched.
        EXPECT_EQ(glm::vec3(Record().PlaceX, Record().PlaceY, Record().PlaceZ), c.place) << c.what;
        EXPECT_EQ(Toasted(kClosedText), c.toast) << c.what;
        if (c.end == TravelEnd::Loading) {
            ASSERT_TRUE(RunUntilScene(c.scene)) << c.what;
            // The file is read only after arrival, since the trip has to be saved by then and not
            // necessarily when the call returns.
            EXPECT_EQ(FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0).PlaceX, c.place.x)
                << c.what << ": the place is in the file";
        } else {
            EXPECT_FALSE(Loading()) << c.what;
        }
        EXPECT_EQ(OpenScene(), c.scene) << c.what;
    }
}

TEST_F(Travel, ItemTravelClearsTheRideAndAHereTripMovesTheFigureOrTheRig) {
    Enter("Main", true);
    UseDestinations();
    Record().onMet = 1;
    // Both ride fields start non-zero so that the zeros expected below prove that the trip cleared
    // them.
    Record().toMID = 2;
    ASSERT_TRUE(Hub().player);
    EXPECT_EQ(Tools::MapInto(8), TravelEnd::Here);
    // With a figure present the row's position is taken whole, height included.
    EXPECT_EQ(Hub().player->position(), glm::vec3(150, 2, 90));
    EXPECT_EQ(Record().onMet, 0);
    EXPECT_EQ(Record().toMID, 0);
    EXPECT_EQ(FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0).PlaceZ, 90)
        << "a trip within the scene saves";

    TearDown();
    SetUp();
    Enter("Main");
    UseDestinations();
    ASSERT_FALSE(Hub().player);
    // The rig's own height is kept for the comparison: only x and z come from the row, whose y of
    // 2 would otherwise pull the view down to the ground.
    const float height = Hub().MGC->position().y;
    EXPECT_EQ(Tools::MapInto(8), TravelEnd::Here);
    EXPECT_EQ(Hub().MGC->position(), glm::vec3(150, height, 90)) << "the rig goes, not the sky";
}

TEST_F(Travel, ItemsAndExitsCountTheGuideAtOnceAndTheMetroAtItsThirdArrival) {
    Enter("Main");
    UseDestinations();
    Tables().convey.push_back(Destination(7, 0, "", kHome, {150, 2, 90}));
    // The three steps ask for the same thing, so each later trip to the harbour has a step to
    // count against. The metro fills the first, the item the second and the exit the third.
    Tables().guide = {{.Id = 1, .Type = 14, .ObjId = kHarbour, .Par = 3},
                      {.Id = 2, .Type = 14, .ObjId = kHarbour, .Par = 3},
                      {.Id = 3, .Type = 14, .ObjId = kHarbour, .Par = 3}};
    Record().GuideId = 1;
    // Three rides to the harbour, each back home by metro again (which the step does not count).
    for (int arrival = 1; arrival <= 3; ++arrival) {
        ASSERT_EQ(Tools::MapCnto(1), TravelEnd::Loading);
        ASSERT_TRUE(RunUntilScene("Map201"));
        // The metro is counted on arrival, so this waits for the harbour to be set up. GuidePar
        // goes 1, 2 and then back to 0 as the third arrival moves GuideId from 1 to 2.
        EXPECT_EQ(Record().GuideId, arrival < 3 ? 1 : 2) << "arrival " << arrival;
        EXPECT_EQ(Record().GuidePar, arrival < 3 ? arrival : 0) << "arrival " << arrival;
        // The row is added again on each pass. The copies are identical, so it makes no difference
        // which one the lookup finds.
        Tables().convey.push_back(Destination(8, 0, "", kHome, {150, 2, 90}));
        ASSERT_EQ(Tools::MapCnto(8), TravelEnd::Loading);
        ASSERT_TRUE(RunUntilScene("Main"));
    }
    EXPECT_EQ(Tools::MapInto(7004), TravelEnd::Loading);
    // Checked while the load is still running, unlike the metro's count, which needs the arrival.
    EXPECT_EQ(Record().GuideId, 3) << "an item counts the step at once, whatever Par says";
    ASSERT_TRUE(RunUntilScene("Map201"));
    // This 8 is an NpcId and finds row 4, whereas the metro's 8 above is the Id of the added row.
    // Both lead home, and from the harbour that means a load instead of a move within the scene.
    EXPECT_EQ(Tools::MapInto(8), TravelEnd::Loading) << "home again; no step for it";
    ASSERT_TRUE(RunUntilScene("Main"));
    EXPECT_EQ(Record().GuideId, 3);
    EXPECT_EQ(Tools::MapShift("Gate"), TravelEnd::Loading);
    // GuideId is now 4, one past the last row of the guide table.
    EXPECT_EQ(Record().GuideId, 4);
    EXPECT_EQ(Record().GuidePar, 0);
}

TEST_F(Travel, AHarbourTripIsRefusedWhileALoadRunsOrForASceneThatIsNotThere) {
    Enter("Main");
    UseDestinations();
    ::Map nowhere;
    // This map has a row but its scene cannot be loaded, which is a later failure than map 999,
    // where the row itself is missing.
    nowhere.Id = 300;
    nowhere.MapRes = "Nowhere";
    Tables().map.push_back(nowhere);
    Tables().convey.push_back(Destination(9, 9, "", 300, {1, 2, 3}));
    Held(100) = 2;
    int spent = 0;
    // The callback stands for paying the cost. It has to run only once the trip is certain to go
    // ahead, so the counter stays at 0 here.
    EXPECT_EQ(Tools::MapInto(9, [&] { ++spent; }), TravelEnd::None);
    EXPECT_EQ(spent, 0) << "an unloadable scene spends nothing";
    EXPECT_FALSE(Toasts().empty()) << "the player is told the place cannot be opened";
    EXPECT_EQ(Tools::MapInto(7004, [&] { ++spent; }), TravelEnd::Loading);
    EXPECT_EQ(Tools::MapInto(7004, [&] { ++spent; }), TravelEnd::None) << "one load at a time";
    // Only the accepted trip paid; the call made during its load was refused before its callback.
    EXPECT_EQ(spent, 1);
}

class Flight : public TravelFixture {
public:  // the cases' set-up lambdas reach the fixture
    // Called several times within a case, so repeated initialisation has to keep the same panel
    // and the MapName already chosen on it.
    WMapPanelCtrl& Panel() {
        Hub().InitWMapPanel();
        return *Hub().WMapPanelManager->WMapPanelctrl;
    }
    // Sets the choice directly instead of clicking an entry, which also allows the open map or a
    // scene without an entry to be chosen.
    void Choose(const char* scene) {
        Panel().MapName = scene;
        Panel().Show();
    }
    static constexpr int kTicket = WMapPanelCtrl::kTicket;
};

TEST_F(Flight, RefusalsInOrderKeepTheTicket) {
    struct Case {
        const char* what;
        std::function<void(Flight&)> setUp;
        int toast;  // 0: none
    };
    // Each case begins ready to fly, with three tickets and the harbour chosen, and then breaks
    // one condition. Rows are reached as map.at(1), so the cases depend on the harbour being
    // second in the table.
    const Case cases[] = {
        {"the open map", [](Flight& f) { f.Choose("Main"); }, WMapPanelCtrl::kHereText},
        {"no ticket", [](Flight& f) { f.Held(kTicket) = 0; }, WMapPanelCtrl::kNoTicketText},
        {"no landing slot", [](Flight& f) { f.Tables().map.at(1).FaId = 0; },
         WMapPanelCtrl::kNoLandingText},
        {"a landing slot without a record",
         [](Flight& f) {
             // FaId is the id of the rebuild slot where the flight lands. Erasing that slot's
             // record ends the flight without a toast, unlike a record that exists but is not
             // rebuilt.
             const int pad = f.Tables().map.at(1).FaId;
             std::erase_if(f.Slot().completed, [&](const ::Completed& r) { return r.Id == pad; });
         },
         0},
        {"a landing slot not yet rebuilt",
         [](Flight& f) {
             for (::Completed& r : f.Slot().completed)
                 if (r.Id == f.Tables().map.at(1).FaId) r.Npcid = 4;
         },
         WMapPanelCtrl::kNotRebuiltText},
        {"a map whose scene is not there",
         [](Flight& f) {
             // The row and the choice are renamed together, so the choice still matches its row
             // and the refusal comes from the scene that cannot be loaded.
             f.Tables().map.at(1).MapRes = "Nowhere";
             f.Choose("Nowhere");
         },
         763},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Enter();
        Held(kTicket) = 3;
        Choose("Map201");
        c.setUp(*this);
        // Read after the set-up, because the case without a ticket changes the count itself.
        const int held = Held(kTicket);
        Panel().Fei();
        EXPECT_EQ(Held(kTicket), held) << c.what;
        EXPECT_FALSE(Loading()) << c.what;
        if (c.toast) {
            // The whole list is compared, so a second toast from a later check would fail the case
            // as well.
            EXPECT_EQ(Toasts(), std::vector<std::string>{Text(c.toast)}) << c.what;
        } else {
            EXPECT_TRUE(Toasts().empty()) << c.what;
        }
    }
}

TEST_F(Flight, AnEntryChosenTwiceFallsBackToTheOpenMapAndAFlightLandsOnThePad) {
    Enter();
    Held(kTicket) = 2;
    WMapPanelCtrl& panel = Panel();
    eng::Object* entry = Hub().WMapPanel->Find("Bg/Scroll View/Viewport/Content/Map201");
    ASSERT_TRUE(entry);
    engine->Frame(1.0f / 30);  // the entries bind their buttons as they start
    auto* title = Hub().WMapPanel->FindComponent<eng::Text>("Bg/ShowMap/Name");
    // Copied as a string, since the label's own text changes with the clicks below.
    const std::string home = title->text;
    entry->GetComponent<eng::Button>()->Click();
    EXPECT_TRUE(panel.isFei);
    EXPECT_NE(title->text, home) << "the harbour's title";
    entry->GetComponent<eng::Button>()->Click();
    EXPECT_FALSE(panel.isFei);
    EXPECT_EQ(title->text, home);
    // The second click undid the choice, so the flight is aimed at the open map and refused. The
    // ticket count of 1 further down shows that this attempt cost nothing.
    panel.Fei();
    EXPECT_EQ(Toasts(), std::vector<std::string>{Text(WMapPanelCtrl::kHereText)});

    entry->GetComponent<eng::Button>()->Click();
    panel.Fei();
    EXPECT_EQ(Held(kTicket), 1);
    EXPECT_FALSE(Hub().WMapPanel->activeSelf()) << "the panel closes";
    EXPECT_TRUE(panel.MapName.empty()) << "and forgets the choice";
    // The same table row serves both checks: the place in the record before the load and the place
    // in the file after it.
    const ::MapReB& pad = *Rows::FindById(Tables().mapreb, Tables().map.at(1).FaId);
    EXPECT_EQ(glm::vec3(Record().PlaceX, Record().PlaceY, Record().PlaceZ),
              glm::vec3(pad.PositionX, pad.PositionY, pad.PositionZ));
    // The landing place is already in the record at this point, and the wait lets the harbour
    // start from it and save.
    ASSERT_TRUE(RunUntilScene("Map201"));
    const ::Archive saved = FileAccounts().at(0).AcctonData.at(0).AcctonArchive.at(0);
    EXPECT_EQ(saved.PlaceX, pad.PositionX) << "the harbour's set-up saves the landing place";
    EXPECT_EQ(FileAccounts().at(0).AcctonData.at(0).AcctonProp.at(kTicket).Quantity, 1);
}

}  // namespace
