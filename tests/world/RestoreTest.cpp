// The saved world made again when "Main" opens: rebuild slots under their roots, study points.
#include <string>

#include "guests/Room.h"
#include "home/BuildAi.h"
#include "player/TipBuild.h"
#include "shell/save/AccountFile.h"
#include "world/WorldFixture.h"

namespace {

// Checks what entering the home scene builds from a saved game. Each test starts a new game,
// alters the save or the tables while nothing has been built yet, and then calls EnterMain, which
// reads them and creates the objects. The key shared by table, save and scene is the list
// position: row i of mapreb pairs with record i of slot.completed, and the object made for them is
// named i. Edits made after EnterMain would come too late for these checks.
class Restore : public WorldFixture {};

// The upper bounds are inclusive, so 99 still gives "Brt" while 100 gives "Srt", and 599 gives
// "Trt" while 600 gives null. Null means that the slot has no root, and callers must test for it
// before looking one up.
const char* RootNameFor(int slotId) {
    if (slotId <= 99) return "Brt";
    if (slotId <= 299) return "Srt";
    if (slotId <= 599) return "Trt";
    return nullptr;
}

}  // namespace

TEST_F(Restore, NewGameShowsEveryPlaceholderAtItsPlaceUnderItsRoot) {
    StartNewGame();
    EnterMain();
    const auto& rows = Tables().mapreb;
    ASSERT_FALSE(rows.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!RootNameFor(rows[i].Id)) continue;  // the maps' transports: the travel tests
        eng::Object* root = Root(RootNameFor(rows[i].Id));
        ASSERT_TRUE(root);
        // Objects are named by the row's position in the table, not by its slot id.
        eng::Object* model = root->Find(std::to_string(i));
        ASSERT_TRUE(model) << "slot " << rows[i].Id;
        const glm::vec3 p = model->position();
        EXPECT_FLOAT_EQ(p.x, rows[i].PositionX);
        EXPECT_FLOAT_EQ(p.z, rows[i].PositionZ);
        EXPECT_TRUE(model->CompareTag("Build"));
        ASSERT_TRUE(model->GetComponent<BuildAi>());
        EXPECT_EQ(model->GetComponent<BuildAi>()->ReBuildId, rows[i].Id);
        EXPECT_FALSE(model->GetComponent<TipBuild>()) << "placeholders are not tappable";
    }
    for (const TipBuild* tip : engine->scene().FindComponents<TipBuild>())
        EXPECT_NE(tip->Type, 13) << "at build step 1 no study point is unlocked";
}

TEST_F(Restore, LaterRecordsRestoreTheirModelsAndTappableStatesGetTapTargets) {
    ::Data& slot = StartNewGame();
    // Room 1 opened (a guest room with seats), a site rebuilt in each of the states that matter.
    slot.completed.at(1) = {1, 3, 3};
    int site = 0;  // the first building site
    while (Tables().mapreb.at(size_t(site)).Id != 100) ++site;
    const int states[] = {2, 3, 12, 13};
    // For k = 2 the record is {102, 7, 12}: slot 102, then the number expected back as tip->id,
    // then the state expected as tip->Type.
    for (int k = 0; k < 4; ++k) slot.completed.at(site + k) = {100 + k, 5 + k, states[k]};
    EnterMain();
    eng::Object* room = Root("Brt")->Find("1");
    ASSERT_TRUE(room);
    ASSERT_TRUE(room->GetComponent<Room>());
    EXPECT_EQ(room->GetComponent<Room>()->MaxNpc, 2);
    for (int k = 0; k < 4; ++k) {
        eng::Object* model = Root("Srt")->Find(std::to_string(site + k));
        ASSERT_TRUE(model);
        TipBuild* tip = model->GetComponent<TipBuild>();
        // States 3 and 12 must give a tap target; 2 and 13 must give none.
        EXPECT_EQ(tip != nullptr, states[k] == 3 || states[k] == 12) << "state " << states[k];
        if (tip) {
            EXPECT_EQ(tip->Type, states[k]);
            EXPECT_EQ(tip->id, 5 + k);
        }
    }
}

TEST_F(Restore, StudyPointsUpToTheBuildCounterAndParkingRowsMakeNothing) {
    ::Data& slot = StartNewGame();
    const auto& points = Tables().mappron;
    ASSERT_GE(points.size(), 3u);
    slot.AcctonArchive[0].NBuId = points[1].Num;  // row 1's threshold equals the counter
    EnterMain();
    std::vector<TipBuild*> tips = engine->scene().FindComponents<TipBuild>();
    std::erase_if(tips, [](const TipBuild* t) { return t->Type != 13; });  // pick-ups aside
    // The expected count is worked out from the table. The comparison is strict, so row 1, whose
    // threshold equals the counter, stays locked, and rows with 0 are left out.
    size_t unlocked = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].Num < points[1].Num && points[i].Num > 0) ++unlocked;
    ASSERT_EQ(tips.size(), unlocked);
    EXPECT_EQ(tips[0]->Type, 13);
    EXPECT_EQ(tips[0]->Ro, 0);
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].Num == 0) {
            EXPECT_TRUE(eng::Log::Contains("mappron" + std::to_string(i))) << "parking row " << i;
        }
}

TEST_F(Restore, ASaveLongerThanItsTableRestoresWhatPairsAndTheSceneGoesOn) {
    ::Data& slot = StartNewGame();
    // With N table rows these records land at positions N and N + 1, where no row pairs with them.
    // The log must name both position and slot.
    slot.completed.push_back({700, 3, 3});
    slot.completed.push_back({701, 3, 3});
    EnterMain();
    const size_t rows = Tables().mapreb.size();
    EXPECT_TRUE(Root("Brt")->Find("0"));
    EXPECT_TRUE(eng::Log::Contains("rebuild record " + std::to_string(rows) + " (slot 700)"));
    EXPECT_TRUE(eng::Log::Contains("rebuild record " + std::to_string(rows + 1) + " (slot 701)"));
    EXPECT_EQ(UiManager::_Instance->playerdata->AcctonArchive[0].PlayerSence, "Main")
        << "the rest of the world-scene set-up ran";
    EXPECT_TRUE(std::filesystem::exists(dir / "Accout.txt"));
}

TEST_F(Restore, SlotIdsChooseTheirRootAndKeepTheirWorldPlace) {
    ::Data& slot = StartNewGame();
    std::vector<::MapReB> rows;
    // Both sides of each boundary in RootNameFor, the last id having no root.
    for (int id : {99, 100, 299, 300, 599, 600}) {
        ::MapReB row;
        row.Id = id;
        row.NpcId = 1;
        // X is taken from the id, so two rows swapped by mistake would show up as a wrong
        // position.
        row.PositionX = float(id);
        row.PositionZ = 5;
        rows.push_back(row);
    }
    Tables().mapreb = rows;
    // The records are rebuilt from the new rows to keep the pairing by position.
    slot.completed.clear();
    for (const auto& row : rows) slot.completed.push_back({row.Id, row.NpcId, 0});
    EnterMain();
    for (size_t i = 0; i < rows.size(); ++i) {
        const char* root = RootNameFor(rows[i].Id);
        // Slot 600 has no root, so its object, named "5", is looked up in the scene itself.
        eng::Object* model =
            root ? Root(root)->Find(std::to_string(i)) : engine->scene().Find(std::to_string(i));
        ASSERT_TRUE(model) << "slot " << rows[i].Id;
        EXPECT_EQ(model->parent() ? model->parent()->name() : std::string("none"),
                  root ? root : "none");
        EXPECT_FLOAT_EQ(model->position().x, rows[i].PositionX);
    }
}
