// Build mode on the real "Main" scene: the building menu from the HUD, placing a building on the
// yard, its strip (confirm, remove, turn), dragging, the footprint, and the placed buildings
// standing again in a new scene.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "home/BuildPanel/BodyBtnItem.h"
#include "home/BuildPanel/BtnItem.h"
#include "home/BuildPanel/BuildPanelCtrl.h"
#include "home/BuildPanel/BuildPanelManager.h"
#include "home/BuildPanel/BuildPanelView.h"
#include "home/BuildPanel/GoodsItemMove.h"
#include "home/BuildPanel/SpotSearch.h"
#include "home/BuildTools.h"
#include "home/BuildingSize.h"
#include "home/MainPanel/MainPanelCtrl.h"
#include "items/ItemTools.h"
#include "platform/input/PointerDriver.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "player/ObjectControlManager.h"
#include "shell/Rows.h"
#include "shell/ToolsUi.h"
#include "world/WorldFixture.h"

namespace {

// Drives the building menu through the same controller, row and strip calls that its buttons use,
// and checks the scene, the live slot and the saved file after each. EnterMenu adjusts the tables
// and the slot before the scene loads, then opens the menu. PlaceFirst puts a pending building on
// the yard as AtPresentObj, and Press works the strip that confirms, removes or turns it.
// Confirming turns the pending building into a placed one with a record, by which later tests find
// it. A frame is run after most actions so that removed objects go and physics catches up.
constexpr int kMaterial = 7;  // the material the fixture's first building asks for

// Tests change table rows and the slot in place, so helpers return references into live data
// instead of copies.
class BuildMode : public WorldFixture {
protected:
    // A game past the opening with `held` of the fixture material, in the building menu.
    ::Data& EnterMenu(int held = 50, int level = 8) {
        ::Data& slot = StartNewGame();
        ::Archive& r = slot.AcctonArchive[0];
        // Set before the scene is entered, so the HUD and the menu are built from these values.
        r.NBuId = 40, r.LV = level, r.MaxLV = 8, r.MCar = 3, r.GridNumber = 500;
        slot.PlayerPlot.push_back({});  // the opening cutscene was played
        // The first building of kind 1 costs 5 of item 7 and nothing else.
        ::Item& first = FirstOfKind(1);
        first.PropAId = kMaterial, first.PropAQTY = 5;
        first.PropBId = first.PropCId = first.PropDId = first.PropEId = first.PropFId = 0;
        first.PropBQTY = first.PropCQTY = first.PropDQTY = first.PropEQTY = first.PropFQTY = 0;
        EnterMain();
        // Comes after EnterMain because Hold writes through the hub's live slot.
        Hold(kMaterial, held);
        MainPanelCtrl::OfHub()->BuildPanel();
        engine->RunFrames(1);
        return *UiManager::_Instance->playerdata;
    }
    ::Item& FirstOfKind(int kind) {
        // Callers edit the row they get, for instance its quota or blueprint. With no such row
        // there is nothing to refer to, hence the throw.
        for (::Item& row : Tables().item)
            if (row.KindId == kind) return row;
        throw std::logic_error("no item of that kind");
    }
    // Material ids serve as indexes here. The pack is first padded with empty entries up to the
    // size of the table, so the entry at an index carries that same id. An id beyond the table
    // throws.
    void Hold(int id, int count) {
        std::vector<::AcctonProp>& pack = UiManager::_Instance->playerdata->AcctonProp;
        while (pack.size() < Tables().prop.size()) pack.push_back({int(pack.size()), 0, 0});
        pack.at(size_t(id)).Quantity = count;
    }
    int Held(int id) {
        return UiManager::_Instance->playerdata->AcctonProp.at(size_t(id)).Quantity;
    }
    BuildPanelCtrl& Ctrl() { return *BuildPanelManager::CtrlOfHub(); }
    BuildPanelView& View() { return *UiManager::_Instance->BuildPanelManager->BuildPanelview; }
    // Destroyed children stay in the list until the frame ends. Skipping them keeps rows of the
    // previous list out of the counts and indexes.
    std::vector<eng::Object*> Live(eng::Object* parent) {
        std::vector<eng::Object*> out;
        for (const auto& c : parent->children())
            if (!c->destroyPending()) out.push_back(c.get());
        return out;
    }
    GoodsItemMove& Row(int i) {
        return *Live(View().Content.get()).at(size_t(i))->GetComponent<GoodsItemMove>();
    }
    // The first row's "MeBtn": a pending building on the yard.
    ObjectControlManager* PlaceFirst() {
        // Acts on the first row of the tab shown now. The result is null when the row left no
        // pending building, so tests that depend on it check first.
        Row(0).Player_Locating();
        engine->RunFrames(1);
        eng::Object* model = UiManager::_Instance->AtPresentObj.get();
        return model ? model->GetComponent<ObjectControlManager>() : nullptr;
    }
    // The strip button of action `type`.
    BodyBtnItem* StripButton(int type) {
        for (eng::Object* b : Live(View().ObjBtnBox.get()))
            if (auto* item = b->GetComponent<BodyBtnItem>(); item && item->Type == type)
                return item;
        return nullptr;
    }
    // Calls the button's handler directly, then runs one frame so that a strip rebuilt or closed
    // by the action has settled.
    void Press(int type) {
        BodyBtnItem* b = StripButton(type);
        ASSERT_TRUE(b) << "no strip button of type " << type;
        b->Onclick();
        engine->RunFrames(1);
    }
    ::Data& FileSlot() {
        // The accounts read from disk are kept in a member, because the returned reference points
        // into them. It holds until the next call, which replaces them.
        file_ = FileAccounts();
        return file_.at(0).AcctonData.at(0);
    }
    // Position and turn belong to the parent, while the clickable body with the controller is its
    // child. Tests therefore move and measure the parent.
    static eng::Object* RootOf(ObjectControlManager& c) { return c.gameObject()->parent(); }
    std::vector<AcctonModel> file_;
};

}  // namespace

TEST_F(BuildMode, TheMenuHidesTheHudListsKindOneAndClosingEndsBuildMode) {
    EnterMenu();
    UiManager& hub = *UiManager::_Instance;
    EXPECT_TRUE(hub.isBuild);
    EXPECT_FALSE(hub.MainPanel->activeSelf());
    ASSERT_TRUE(hub.BuildPanel && hub.BuildPanel->activeSelf());
    EXPECT_EQ(Live(View().BtnContent.get()).size(), Tables().itemkind.size());
    size_t kindOne = 0;
    // Adds the comparison as 0 or 1, which counts the rows of kind 1.
    for (const ::Item& row : Tables().item) kindOne += row.KindId == 1;
    EXPECT_EQ(Live(View().Content.get()).size(), kindOne);
    EXPECT_TRUE(Live(View().BtnContent.get()).at(0)->Find("Image")->activeSelf());
    EXPECT_FALSE(Live(View().BtnContent.get()).at(1)->Find("Image")->activeSelf());
    EXPECT_FALSE(View().Build->activeSelf()) << "the card waits for a row";

    // Tab 3 lists kind 3 only and leaves the card as it was.
    Live(View().BtnContent.get()).at(2)->GetComponent<BtnItem>()->send();
    engine->RunFrames(1);
    for (eng::Object* row : Live(View().Content.get())) {
        const ::Item* item =
            Rows::FindById(Tables().item, row->GetComponent<GoodsItemMove>()->ItemId);
        EXPECT_EQ(item->KindId, 3);
    }
    EXPECT_TRUE(Live(View().BtnContent.get()).at(2)->Find("Image")->activeSelf());

    View().BackBtn->Click();
    EXPECT_TRUE(hub.isBuild) << "build mode lasts 0.1 s past the close button";
    // One frame of 0.15 s passes the 0.1 s delay at once. The frame after it lets the closing take
    // effect before the panels are looked at.
    engine->Frame(0.15f);
    engine->RunFrames(1);
    EXPECT_FALSE(hub.isBuild);
    EXPECT_FALSE(hub.BuildPanel->activeSelf());
    EXPECT_TRUE(hub.MainPanel->activeSelf());

    MainPanelCtrl::OfHub()->BuildPanel();
    engine->RunFrames(1);
    // Tab 3 was the last one open, so this shows that opening the menu again starts from tab 1.
    EXPECT_EQ(Ctrl().NowType, 1);
    EXPECT_TRUE(Live(View().BtnContent.get()).at(0)->Find("Image")->activeSelf());
}

TEST_F(BuildMode, TheBeginnersTextShowsBelowLevelSeven) {
    for (int level : {6, 7}) {
        EnterMenu(50, level);
        EXPECT_EQ(View().Gt->activeSelf(), level < 7) << "level " << level;
        // Each level needs a new game, so the fixture is closed and opened again. The last SetUp
        // is matched by the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(BuildMode, TheCardShowsTheTighterQuotaAndTheCheckTestsBoth) {
    ::Data& slot = EnterMenu();
    struct Case {
        int group, quota, count, groupQuota, groupCount;
        int shown;
        bool refused;
    };
    // The number shown is the smaller of quota minus count and, for an item in a group, group
    // quota minus group count. For {2, 1, 1, 5, 2} that is min(0, 3) = 0, and for {2, 4, 0, 5, 6}
    // it is min(4, -1) = -1. A group that has no row allows nothing. The row refuses whenever the
    // number is 0 or less.
    const Case cases[] = {
        {0, 3, 3, 0, 0, 0, true},   // no group, all built
        {0, 3, 1, 0, 0, 2, false},  // no group, two more
        {2, 1, 1, 5, 2, 0, true},   // the item's own quota is the tighter one
        {2, 4, 1, 5, 2, 3, false},  // the group's is
        {2, 4, 0, 5, 6, -1, true},  // a group counter over its quota
        {9, 4, 0, 0, 0, 0, true},   // a group without a row
        {0, 0, 0, 0, 0, 0, true},   // a quota of 0
    };
    ::Item& item = FirstOfKind(1);
    for (const Case& c : cases) {
        item.Type = c.group, item.Quota = c.quota;
        // Each table is cut down to one row per case, so no counter of an earlier case is left
        // over.
        Tables().itemtype.assign(1, {2, c.groupQuota});
        slot.PlayerStorageNumber.assign(1, {item.Id, c.count});
        slot.PlayerTypeStorageNumber.assign(1, {2, c.groupCount});
        Ctrl().BuildBtn(item.Id);
        eng::Text* num = View().Build->FindComponent<eng::Text>("BuildNum");
        EXPECT_EQ(num->text, Tools::StrHin(533) + std::to_string(c.shown)) << "quota " << c.quota;
        GoodsItemMove& row = Row(0);
        // The row keeps its own copy of the group from when the list was made, so changing the
        // item alone would not reach it.
        row.ItemType = c.group;
        EXPECT_EQ(row.isBuildMaxNum(), c.refused) << "quota " << c.quota << " group " << c.group;
    }
}

TEST_F(BuildMode, TheCardListsEachMaterialWithWhatIsHeld) {
    EnterMenu();
    const ::Item& item = FirstOfKind(1);
    const std::string name = Tools::StrHin(Tools::PropName(kMaterial));
    // The held amount is capped at the price: 7 held of 5 needed shows 5/5 at full brightness,
    // while 2 held shows 2/5 at half.
    for (auto [held, shown, tint] : {std::tuple{7, 5, 1.0f}, std::tuple{2, 2, 0.5f}}) {
        Hold(kMaterial, held);
        Ctrl().BuildBtn(item.Id);
        // Lets the rows of the previous card go before the new ones are counted.
        engine->RunFrames(1);
        std::vector<eng::Object*> rows = Live(View().materials.get());
        ASSERT_EQ(rows.size(), 1u) << "material B is id 0: no row";
        EXPECT_EQ(rows[0]->FindComponent<eng::Text>("Text")->text,
                  name + ":" + std::to_string(shown) + "/5");
        EXPECT_FLOAT_EQ(rows[0]->FindComponent<eng::Image>("Image")->color.x, tint);
    }
}

TEST_F(BuildMode, AnItemNeedingABlueprintIsListedOnlyOnceItIsLearnt) {
    ::Data& slot = EnterMenu();
    ::Item& item = FirstOfKind(1);
    item.BookId = 12;
    // Counted before the list is made again, so it still includes the item that now asks for a
    // blueprint.
    const size_t all = Live(View().Content.get()).size();
    Ctrl().RefreshTwo(1);
    engine->RunFrames(1);
    EXPECT_EQ(Live(View().Content.get()).size(), all - 1);
    slot.AcctonBook.push_back({12, 2, 0});
    Ctrl().RefreshTwo(1);
    engine->RunFrames(1);
    EXPECT_EQ(Live(View().Content.get()).size(), all);
}

TEST(SpotSearchOrder, TheSpiralsFirstCellsTurnWithJiao) {
    struct Case {
        int jiao;
        std::vector<glm::ivec2> first;
    };
    // The legs grow as 1, 1, 2, 2, 3, 3 cells. With 90 the search goes to +x, then -z, -x and +z,
    // and so on around. With -90 the x direction is mirrored and z stays the same.
    const Case cases[] = {
        {90,
         {{0, 0},
          {1, 0},
          {1, -1},
          {0, -1},
          {-1, -1},
          {-1, 0},
          {-1, 1},
          {0, 1},
          {1, 1},
          {2, 1},
          {2, 0},
          {2, -1},
          {2, -2},
          {1, -2}}},
        {-90,
         {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-2, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<glm::ivec2> cells;
        SpotSearch::Run(100, 50, 1, c.jiao, [&](int x, int z) {
            // A cell is 2 * A units wide, so with A = 1 the offsets divide by 2 exactly: x 102, z
            // 48 is cell (1, -1).
            cells.push_back({(x - 100) / 2, (z - 50) / 2});
            return false;
        });
        // Stops here when the search gave up early, because the loop below reads one found cell
        // for each expected one.
        ASSERT_GE(cells.size(), c.first.size());
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(cells[i], c.first[i]) << "jiao " << c.jiao << " cell " << i;
    }
}

TEST(SpotSearchOrder, AFullyBlockedSearchGivesUpPastFiftyUnits) {
    // The counts are full squares, closed by the first ring beyond 50 units. A = 1 steps 2 units,
    // so ring 26 at 52 units is the last and 53 * 53 = 2809 cells are tested. A = 2 steps 4 and
    // ends at ring 13, 27 * 27 = 729. A = 3 steps 6 and ends at ring 9, 19 * 19 = 361.
    for (auto [A, cells] : {std::pair{1, 2809}, std::pair{2, 729}, std::pair{3, 361}}) {
        const SpotSearch::Result r = SpotSearch::Run(0, 0, A, 90, [](int, int) { return false; });
        EXPECT_FALSE(r.found);
        EXPECT_EQ(r.tested, cells) << "A = " << A;
    }
    // A size of 0 never leaves the start cell: it is tested once.
    int tests = 0;
    const SpotSearch::Result none =
        SpotSearch::Run(3, 4, 0, 90, [&](int, int) { return ++tests, false; });
    // A step of 0 would test the same spot again and again, so the search has to end by itself
    // after the first refusal.
    EXPECT_FALSE(none.found);
    EXPECT_EQ(tests, 1);
    const SpotSearch::Result here = SpotSearch::Run(3, 4, 0, 90, [](int, int) { return true; });
    EXPECT_TRUE(here.found);
    EXPECT_EQ(here.spot, glm::ivec2(3, 4));
}

TEST_F(BuildMode, TheYardTakesABuildingAtTheStartCellOrFourUnitsOn) {
    EnterMenu();
    engine->RunFrames(1);
    const int X0 = 163, Z0 = 70;  // a cell in the middle of the yard
    for (int jiao : {90, -90}) {
        EXPECT_EQ(SpotSearch::Run(X0, Z0, 2, jiao).spot, glm::ivec2(X0, Z0)) << "free start cell";
    }
    eng::Object* blocker = engine->scene().CreateObject("Blocker");
    blocker->SetLayer(16);
    blocker->SetPosition({float(X0), 2.5f, float(Z0)});
    blocker->AddComponent<eng::BoxCollider>();
    // The frame lets physics take in the new collider before the search asks about it.
    engine->RunFrames(1);
    // Size 2 makes cells 4 units wide, and the first step goes to +x with 90 and to -x with -90.
    EXPECT_EQ(SpotSearch::Run(X0, Z0, 2, 90).spot, glm::ivec2(X0 + 4, Z0));
    EXPECT_EQ(SpotSearch::Run(X0, Z0, 2, -90).spot, glm::ivec2(X0 - 4, Z0));
    // Off the yard there is no ground to build on.
    EXPECT_FALSE(SpotSearch::Test(120, 60, 1));
}

TEST_F(BuildMode, ASpotFarOffOnBothAxesShiftsTheCameraAndTurnsTheNextSearch) {
    EnterMenu();
    // With the yard off, the small patch made below is the ground the search is meant to find, so
    // the test chooses the cell it ends on.
    engine->scene().Find("Yard")->SetActive(false);
    eng::Camera& camera = *eng::Camera::main();
    const eng::Ray centre = camera.ScreenPointToRay(
        {float(int(eng::Screen::width()) / 2), float(int(eng::Screen::height()) / 2)});
    engine->RunFrames(1);
    auto hit = eng::Physics::Current().Raycast(centre.origin, centre.direction, 200,
                                               eng::LayerMask::Range(8, 11));
    ASSERT_TRUE(hit);
    // Rebuilds the start cell from the ground under the middle of the screen, since the patch has
    // to lie a known number of cells from it.
    const int X0 = int(std::floor(hit->point.x)), Z0 = int(std::floor(hit->point.z));
    // Cell (2, 1) lies 4 units off on x but only 2 on z, and the camera stays. Cell (2, 2) is 4
    // off on both, so the camera moves by those 4 and 4.
    for (auto [cell, shifts] :
         {std::pair{glm::ivec2(2, 1), false}, std::pair{glm::ivec2(2, 2), true}}) {
        eng::Object* patch = engine->scene().CreateObject("Patch");
        patch->SetLayer(10);
        // The patch is 0.1 high around 1.95, which puts its top at 2, the height expected of the
        // building.
        patch->SetPosition({float(X0 + 2 * cell.x), 1.95f, float(Z0 + 2 * cell.y)});
        patch->AddComponent<eng::BoxCollider>()->size = {1, 0.1f, 1};
        engine->RunFrames(1);
        const glm::vec3 before = camera.gameObject()->position();
        GoodsItemMove& row = Row(0);
        row.Player_Locating();
        ObjectControlManager* c =
            UiManager::_Instance->AtPresentObj->GetComponent<ObjectControlManager>();
        EXPECT_EQ(RootOf(*c)->position(), glm::vec3(X0 + 2 * cell.x, 2, Z0 + 2 * cell.y));
        const glm::vec3 moved = camera.gameObject()->position() - before;
        EXPECT_EQ(moved, shifts ? glm::vec3(4, 0, 4) : glm::vec3(0))
            << "cell " << cell.x << "," << cell.y;
        // A shifted search flips the row's jiao, so its next spiral begins towards the other side.
        EXPECT_EQ(row.jiao, shifts ? -90 : 90);
        // Camera, patch and pending building are all put back, because the second cell is measured
        // from the same start.
        camera.gameObject()->SetPosition(before);
        eng::Destroy(patch);
        Tools::BuilBtnBack();
        engine->RunFrames(1);
    }
}

TEST_F(BuildMode, ConfirmingPaysCountsAndSavesTheRecord) {
    ::Data& slot = EnterMenu(6);
    ObjectControlManager* c = PlaceFirst();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->BuilInt, 1);
    EXPECT_EQ(c->gameObject()->name(), "Build");
    EXPECT_EQ(RootOf(*c)->name(), "BuildD");
    EXPECT_TRUE(View().ObjBtnBox->activeSelf());
    EXPECT_EQ(Live(View().ObjBtnBox.get()).size(), 3u) << "set 1: confirm, remove, turn";
    const ::Item& item = FirstOfKind(1);
    const std::string before = View().Build->FindComponent<eng::Text>("BuildNum")->text;
    EXPECT_EQ(before, Tools::StrHin(533) + std::to_string(Ctrl().Buildnum(item.Id)));
    // Read before confirming, as the quota left has to drop by exactly one.
    const int remaining = Ctrl().Buildnum(item.Id);

    Press(BodyBtnItem::kConfirm);
    // 6 held less the price of 5.
    EXPECT_EQ(Held(kMaterial), 1);
    ASSERT_EQ(slot.PlayerStorageNumber.size(), 1u);
    EXPECT_EQ(slot.PlayerStorageNumber[0].Number, 1);
    EXPECT_EQ(Ctrl().Buildnum(item.Id), remaining - 1);
    EXPECT_EQ(View().Build->FindComponent<eng::Text>("BuildNum")->text,
              Tools::StrHin(533) + std::to_string(remaining - 1));
    // 1 marks a building still pending and 0 one that is placed. The same object goes from one to
    // the other, so the pointer stays good.
    EXPECT_EQ(c->BuilInt, 0);
    EXPECT_FALSE(UiManager::_Instance->AtPresentObj);
    ASSERT_EQ(slot.PlayerArchitecture.size(), 1u);
    const ::Architecture& record = slot.PlayerArchitecture[0];
    const glm::vec3 at = RootOf(*c)->position();
    // The record and BuilPos have to match exactly, because the position together with the id is
    // how a building finds its record later.
    EXPECT_EQ(glm::vec3(record.x, record.y, record.z), at);
    EXPECT_EQ(c->BuilPos, at);
    // The record carries the item's ObjectId, which names the object to make, and not the item's
    // own Id.
    EXPECT_EQ(record.ID, item.ObjectId);
    const ::Data& file = FileSlot();
    ASSERT_EQ(file.PlayerArchitecture.size(), 1u);
    EXPECT_EQ(file.PlayerArchitecture[0].x, record.x);
    EXPECT_EQ(file.PlayerStorageNumber.at(0).Number, 1);
}

TEST_F(BuildMode, ConfirmingWithTooFewMaterialsLeavesThePendingBuilding) {
    ::Data& slot = EnterMenu(4);
    ObjectControlManager* c = PlaceFirst();
    ASSERT_TRUE(c);
    Press(BodyBtnItem::kConfirm);
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(524)));
    EXPECT_EQ(Held(kMaterial), 4);
    EXPECT_TRUE(slot.PlayerStorageNumber.empty());
    EXPECT_TRUE(slot.PlayerArchitecture.empty());
    // A refused purchase keeps the building and its strip, so the player can still move or remove
    // it.
    EXPECT_EQ(UiManager::_Instance->AtPresentObj.get(), c->gameObject());
    EXPECT_EQ(c->BuilInt, 1);
    EXPECT_TRUE(StripButton(BodyBtnItem::kConfirm));
}

TEST_F(BuildMode, ABuildingDraggedOntoAnotherIsRefusedAndJumpsBack) {
    ::Data& slot = EnterMenu();
    ObjectControlManager* first = PlaceFirst();
    Press(BodyBtnItem::kConfirm);
    ObjectControlManager* second = PlaceFirst();
    ASSERT_TRUE(first && second);
    Press(BodyBtnItem::kConfirm);
    ASSERT_EQ(slot.PlayerArchitecture.size(), 2u);
    // Copied by value, so the comparison below would notice if the drag or the refusal changed the
    // record.
    const ::Architecture kept = slot.PlayerArchitecture[1];

    // Select the second, drag it onto the first: its footprint turns red.
    second->OnPointerClick({});
    ASSERT_EQ(UiManager::_Instance->OptForObject.get(), second->gameObject());
    RootOf(*second)->SetPosition(RootOf(*first)->position());
    // Contacts come from physics, so the footprint needs a few frames to notice the overlap.
    engine->RunFrames(3);
    auto* size = second->Building->GetComponent<BuildingSize>();
    EXPECT_FALSE(size->isOK);
    Press(BodyBtnItem::kConfirm);
    EXPECT_TRUE(eng::Notice::Has("toast", Tools::StrHin(735)));
    // The building returns to the place in its record, which the refused move must not have
    // touched.
    EXPECT_EQ(RootOf(*second)->position(), glm::vec3(kept.x, kept.y, kept.z));
    EXPECT_EQ(slot.PlayerArchitecture[1].x, kept.x);
    EXPECT_EQ(slot.PlayerArchitecture[1].z, kept.z);
}

TEST_F(BuildMode, TurningAPlacedBuildingSavesEachQuarter) {
    EnterMenu();
    ObjectControlManager* c = PlaceFirst();
    Press(BodyBtnItem::kConfirm);
    c->OnPointerClick({});
    engine->RunFrames(1);
    for (float expected : {90.0f, 180.0f}) {
        Press(BodyBtnItem::kTurn);
        const ::Data& file = FileSlot();
        ASSERT_EQ(file.PlayerArchitecture.size(), 1u);
        const ::Architecture& r = file.PlayerArchitecture[0];
        // Adding 360 before the remainder brings a negative angle into range, so -180 reads as
        // 180. The absolute x and z angles are added so that a slight tilt would spoil the match
        // instead of going unseen.
        EXPECT_NEAR(std::fmod(r.Roty + 360.0f + std::abs(r.Rotx) + std::abs(r.Rotz), 360.0f),
                    expected, 1e-3f);
    }
}

TEST_F(BuildMode, RemovingAPlacedBuildingLowersBothCountersAndReturnsNothing) {
    ::Data& slot = EnterMenu();
    ::Item& item = FirstOfKind(1);
    item.Type = 3;
    // Set on the row as well as on the item, because the row already holds its group from when it
    // was listed.
    Row(0).ItemType = 3;
    Tables().itemtype.push_back({3, 10});
    ObjectControlManager* c = PlaceFirst();
    Press(BodyBtnItem::kConfirm);
    // The group counter is set to 2 by hand, so one removal has to leave 1 while the item's own
    // counter goes from 1 to 0.
    slot.PlayerTypeStorageNumber.assign(1, {3, 2});
    const int held = Held(kMaterial);
    c->OnPointerClick({});
    engine->RunFrames(1);
    // Taken before the removal. It turns empty once the building is gone, whereas the controller
    // may no longer be used by then.
    eng::Ref<eng::Object> root = RootOf(*c);
    Press(BodyBtnItem::kRemove);
    EXPECT_EQ(slot.PlayerStorageNumber.at(0).Number, 0);
    EXPECT_EQ(slot.PlayerTypeStorageNumber.at(0).Number, 1);
    EXPECT_TRUE(slot.PlayerArchitecture.empty());
    EXPECT_EQ(Held(kMaterial), held);
    EXPECT_FALSE(root);
    EXPECT_TRUE(FileSlot().PlayerArchitecture.empty());
}

TEST_F(BuildMode, AStripShowsFourButtonsAndTheCountdownOnlyForTheFallen) {
    EnterMenu();
    std::vector<::button>& rows = Tables().btn;
    // Five rows for one strip, in table order. Without the countdown, type 4 is skipped and 1, 2,
    // 3, 3 remain. With it the order is 1, 4, 2, 3 and the fifth row falls to the limit of four.
    for (int type : {1, 4, 2, 3, 3}) rows.push_back({9, type, 0, 0});
    Ctrl().ShowBtn(9, false);
    engine->RunFrames(1);
    std::vector<int> types;
    for (eng::Object* b : Live(View().ObjBtnBox.get()))
        types.push_back(b->GetComponent<BodyBtnItem>()->Type);
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 3}));
    Ctrl().ShowBtn(9, true);
    engine->RunFrames(1);
    types.clear();
    for (eng::Object* b : Live(View().ObjBtnBox.get()))
        types.push_back(b->GetComponent<BodyBtnItem>()->Type);
    EXPECT_EQ(types, (std::vector<int>{1, 4, 2, 3}));
}

TEST_F(BuildMode, ADragMovesTheSelectedBuildingInWholeUnits) {
    EnterMenu();
    ObjectControlManager* c = PlaceFirst();
    ASSERT_TRUE(c && c->isTarget);
    eng::Camera& camera = *eng::Camera::main();
    eng::Object& root = *RootOf(*c);
    const glm::vec3 start = root.position();
    const glm::vec2 press = glm::vec2(camera.WorldToScreenPoint(start));
    // The press fixes dian, the point from which the drag is measured, so it has to come before
    // any DragTo.
    c->PressAt(press);
    const glm::vec3 dian = c->dian;
    const glm::vec3 up = camera.gameObject()->up();
    // Turns a wanted world offset from that point into the screen position a pointer would have,
    // which keeps the expected moves in world units.
    auto screenAt = [&](glm::vec3 offset) {
        return glm::vec2(camera.WorldToScreenPoint(dian + offset));
    };
    struct Step {
        glm::vec3 pointer;  // from the press, on the drag's plane
        glm::vec3 moved;    // of the building from its start
    };
    // The offset is cut towards zero and not rounded: 0.7 gives 0, 1.6 gives 1 and 2.2 gives 2.
    // The last step goes along the camera's up vector, scaled so that its z part is -2.5, which
    // gives -2. Its height part must not lift the building.
    const Step steps[] = {{{0.7f, 0, 0}, {0, 0, 0}},
                          {{1.6f, 0, 0}, {1, 0, 0}},
                          {{2.2f, 0, 0}, {2, 0, 0}},
                          {glm::vec3(2.2f, 0, 0) + up * (-2.5f / up.z), {2, 0, -2}}};
    for (const Step& s : steps) {
        c->DragTo(screenAt(s.pointer));
        const glm::vec3 moved = root.position() - start;
        EXPECT_NEAR(moved.x, s.moved.x, 1e-3f);
        EXPECT_NEAR(moved.y, 0, 1e-3f);
        EXPECT_NEAR(moved.z, s.moved.z, 1e-3f);
    }
    // A drag outside build mode, or of an object not selected, moves nothing.
    c->isTarget = false;
    c->DragTo(screenAt({5, 0, 0}));
    // Still 2, the x of the last drag, although the pointer now lies 5 units out.
    EXPECT_NEAR(root.position().x - start.x, 2, 1e-3f);
}

TEST_F(BuildMode, ADroppedUnitRoundsItsPlaceAndWalksAgain) {
    EnterMenu();
    eng::Object* root = engine->scene().CreateObject("Pen");
    eng::Object* body = engine->scene().CreateObject("Sheep");
    body->SetParent(root, false);
    // Each coordinate is rounded to a tenth when the unit is released, so 10.26 becomes 10.3 and
    // 2.04 becomes 2.0.
    root->SetPosition({10.26f, 2.04f, 7.76f});
    auto* unit = body->AddComponent<ObjectControlManager>();
    body->AddComponent<eng::Rigidbody>();
    unit->type = 2, unit->HP = 5;
    unit->Release();
    EXPECT_NEAR(root->localPosition().x, 10.3f, 1e-5f);
    EXPECT_NEAR(root->localPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(root->localPosition().z, 7.8f, 1e-5f);
    EXPECT_TRUE(unit->iswalk && unit->iskai && unit->isDrag);
    EXPECT_FALSE(unit->isspeed) << "the random walk took its goal";
    EXPECT_TRUE(body->GetComponent<eng::Rigidbody>()->useGravity);
    // A dormant unit stays where it was dropped.
    unit->isDrag = false, unit->switcher = Switcher::Dormant_Coma;
    root->SetPosition({1.26f, 2, 1.26f});
    unit->Release();
    // Compared exactly, because an untouched value carries no rounding.
    EXPECT_EQ(root->localPosition().x, 1.26f);
}

TEST_F(BuildMode, TheFootprintIgnoresFiguresAndReddensForAnythingElse) {
    EnterMenu();
    ObjectControlManager* c = PlaceFirst();
    ASSERT_TRUE(c);
    auto* size = c->Building->GetComponent<BuildingSize>();
    // Makes a small solid body inside the footprint. Name and tag are the same text, and only that
    // text differs between the figure and the cart.
    auto walker = [&](const char* tag) {
        eng::Object* o = engine->scene().CreateObject(tag);
        o->SetTag(tag);
        o->AddComponent<eng::Rigidbody>();
        o->AddComponent<eng::BoxCollider>()->size = {0.5f, 1, 0.5f};
        o->SetPosition(RootOf(*c)->position() + glm::vec3(0, 0.3f, 0));
        return o;
    };
    eng::Object* figure = walker("Role");
    engine->RunFrames(3);
    EXPECT_TRUE(size->isOK);
    eng::Object* cart = walker("Car");
    engine->RunFrames(3);
    EXPECT_FALSE(size->isOK);
    EXPECT_EQ(size->end, "Car");
    // Moved far below instead of destroyed, to show that the footprint recovers when an object
    // leaves. The figure is still standing there.
    cart->SetPosition({0, -50, 0});
    engine->RunFrames(3);
    EXPECT_TRUE(size->isOK);
    eng::Destroy(figure);
}

TEST_F(BuildMode, TappingAnotherObjectDropsThePendingBuildingAndReturnsAMovedOne) {
    ::Data& slot = EnterMenu();
    ObjectControlManager* placed = PlaceFirst();
    Press(BodyBtnItem::kConfirm);
    placed->OnPointerClick({});
    const glm::vec3 saved = RootOf(*placed)->position();
    // A drag that was never confirmed: the building stands 2 units away from its record.
    RootOf(*placed)->SetPosition(saved + glm::vec3(2, 0, 0));
    eng::Ref<eng::Object> pending = PlaceFirst()->gameObject();
    EXPECT_EQ(RootOf(*placed)->position(), saved) << "the row tap put the dragged one back";
    placed->OnPointerClick({});
    engine->RunFrames(1);
    EXPECT_FALSE(pending) << "tapping a placed object dropped the pending building";
    EXPECT_EQ(UiManager::_Instance->OptForObject.get(), placed->gameObject());
    EXPECT_EQ(slot.PlayerArchitecture.size(), 1u);
}

TEST_F(BuildMode, PlacedBuildingsStandAgainInANewSceneUnderTheirRecords) {
    ::Data& slot = EnterMenu();
    PlaceFirst();
    Press(BodyBtnItem::kConfirm);
    ObjectControlManager* turned = PlaceFirst();
    Press(BodyBtnItem::kConfirm);
    turned->OnPointerClick({});
    Press(BodyBtnItem::kTurn);
    // An id without a matching object tests that loading passes over such a record and still makes
    // the others.
    slot.PlayerArchitecture.push_back({});  // an object no row makes
    slot.PlayerArchitecture.back().ID = 99999;
    ASSERT_EQ(slot.PlayerArchitecture.size(), 3u);

    EnterMain();
    engine->RunFrames(1);
    int found = 0;
    for (const auto& root : engine->scene().roots()) {
        if (root->name() != "BuildD") continue;
        auto* unit = root->Find("Build")->GetComponent<ObjectControlManager>();
        EXPECT_EQ(unit->BuilInt, 0);
        EXPECT_FALSE(unit->isTarget);
        // Looks the record up by id and position, so it also proves that BuilPos was restored when
        // the scene was made.
        const ::Architecture* r = Tools::FindArchitecture(unit->Id, unit->BuilPos);
        ASSERT_TRUE(r) << "each building finds its record";
        EXPECT_NEAR(root->eulerAngles().y, std::fmod(r->Roty + 360.0f, 360.0f), 1e-3f);
        ++found;
    }
    EXPECT_EQ(found, 2);
    // The record that could not be made stays in the slot, so loading a scene never shortens the
    // player's list.
    EXPECT_EQ(UiManager::_Instance->playerdata->PlayerArchitecture.size(), 3u) << "kept";
    EXPECT_TRUE(eng::Log::Contains("placed building 99999 cannot be made"));
}

TEST_F(BuildMode, ARoomSwipeSwitchesNothingInBuildMode) {
    EnterMenu();
    ::Archive& r = UiManager::_Instance->playerdata->AcctonArchive[0];
    // Several rooms are open, so a swipe would have somewhere to go, and the unchanged room can be
    // put down to build mode.
    r.RoomId = 5;
    const int room = r.ShortcutAGrid;
    eng::PointerDriver::Swipe(*engine, 900, 300, 300, 300, 0.3f);
    EXPECT_EQ(r.ShortcutAGrid, room);
}
