/*
 * Checks the build steps against the tables and templates they refer to, and returns the problems
 * found. CheckBuildSteps first makes sure there are enough rows, then hands them in ascending
 * order to one StepChecker, which carries the number of open rooms from step to step. The first
 * price and the effect templates are checked afterwards. Apart from a table that is too short, a
 * problem does not stop the run.
 */
#include "home/HomeContentCheck.h"

#include <string>

#include "platform/core/Checked.h"
#include "platform/scene/Resources.h"
#include "shell/save/Archive.h"
#include "world/SpawnerKinds.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

constexpr int kRoom = 1, kStar = 2, kRecipes = 5, kTools = 6, kPoint = 13;
// These bound the Id of a slot row, not its position: up to 99 is a room, 100 to 299 a building
// site.
constexpr int kLastRoomSlotId = 99, kLastSiteSlotId = 299;
constexpr int kTopStarLevel = 24;
constexpr int kBuildSteps = 168;
constexpr int kBlock = 4;  // recipes or tools a station step brings

// Testing both ends is enough for the whole block: a first position of 8 needs rows 8 to 11, and a
// negative one already fails the first test.
template <class Row>
bool BlockInTable(const std::vector<Row>& rows, int first) {
    return eng::InRange(rows, first) && eng::InRange(rows, first + kBlock - 1);
}

// Holds references to the tables, the assets and the problem list, so these must outlive it. Check
// has to be called once per step in ascending order, because the room count depends on the steps
// before.
class StepChecker {
public:
    StepChecker(const DataManager& t, const eng::Resources& assets, Problems& out)
        : rooms(StandingRooms(t)), t_(t), assets_(assets), out_(out) {}

    // Takes the zero-based row position, which must lie inside mapprop; the messages name the step
    // as k + 1.
    void Check(int k) {
        const ::MapProp& s = t_.mapprop[size_t(k)];
        k_ = k;
        if (s.Id != k + 1) Fail("has Id " + std::to_string(s.Id) + ", not its step number");
        CheckSlot(s);
        if (!CanMake(s.MapId))
            Fail("names model " + std::to_string(s.MapId) + ", which cannot be made");
        if (!eng::InRange(t_.language, s.Name)) Fail("names text " + std::to_string(s.Name));
        if (s.Bo < 0) Fail("has a negative price");
        CheckByType(s);
    }

    int rooms = 0;  // rooms open so far: those a new game has, then one per room step

    // The leading room slots that stand from a new game (their first state is a room's).
    static int StandingRooms(const DataManager& t) {
        int standing = 0;
        // The bound is tested before the row is read, so a table made up of standing rooms alone
        // ends the count at its size.
        while (size_t(standing) < t.mapreb.size() && t.mapreb[size_t(standing)].State == kRoom &&
               t.mapreb[size_t(standing)].Id <= kLastRoomSlotId)
            ++standing;
        return standing;
    }

private:
    void Fail(const std::string& reason) {
        out_.push_back({"Json/MapProp", "step " + std::to_string(k_ + 1) + " " + reason});
    }

    // A room step must open the next slot in line: with three standing rooms in slots 0 to 2, the
    // first room step names slot 3 and the second slot 4.
    void CheckSlot(const ::MapProp& s) {
        if (!eng::InRange(t_.mapreb, s.RebId)) {
            if (s.Type == kRoom) ++rooms;  // the later rooms are still in order
            return Fail("names slot " + std::to_string(s.RebId));
        }
        // RebId is a position in mapreb; what kind of slot it is follows from the Id in that row.
        const int slotId = t_.mapreb[size_t(s.RebId)].Id;
        if (s.Type == kRoom) {
            if (slotId > kLastRoomSlotId)
                Fail("opens slot " + std::to_string(s.RebId) + ", not a room");
            if (s.RebId != rooms) Fail("opens room " + std::to_string(s.RebId) + " out of order");
            // Counted even when the slot was wrong, so the next room step is measured against its
            // own place in the order and one slip is not reported again for each later room.
            ++rooms;
        } else if (slotId <= kLastRoomSlotId || slotId > kLastSiteSlotId) {
            Fail("rebuilds slot " + std::to_string(s.RebId) + ", not a building site");
        }
    }

    // The same columns are judged by type: RoomPn must be 1 to 24 for star and point steps, RoomID
    // counts for points, and bookId starts a block of recipes or of tools.
    void CheckByType(const ::MapProp& s) {
        if (s.Type < kRoom || s.Type > kPoint) Fail("has type " + std::to_string(s.Type));
        if ((s.Type == kStar || s.Type == kPoint) && (s.RoomPn < 1 || s.RoomPn > kTopStarLevel))
            Fail("sets star level " + std::to_string(s.RoomPn));
        if (s.Type == kPoint && !eng::InRange(t_.mappron, s.RoomID))
            Fail("makes resource point " + std::to_string(s.RoomID));
        if (s.Type == kRecipes && !BlockInTable(t_.makegroup, s.bookId))
            Fail("lists recipes from " + std::to_string(s.bookId));
        if (s.Type == kTools && !BlockInTable(t_.tool, s.bookId))
            Fail("lists tools from " + std::to_string(s.bookId));
        const bool confirmed =
            s.Id != 1 && (s.Type == kRoom || s.Type == kRecipes || s.Type == kTools);
        // The confirmation panel closes at once on picture 0, so such a step could never be bought.
        if (confirmed && (s.NpcId == 0 || !eng::InRange(t_.icon, s.NpcId)))
            Fail("needs a picture for its confirmation, not " + std::to_string(s.NpcId));
    }

    // Follows the chain from world object to structure to model to template file. Each position is
    // tested before it is used as an index, and the first broken link ends the search.
    bool CanMake(int npc) const {
        if (!eng::InRange(t_.worldnpc, npc)) return false;
        const ::WorldNpc& row = t_.worldnpc[size_t(npc)];
        if (!eng::InRange(t_.structure, row.StructureId)) return false;
        const int model = t_.structure[size_t(row.StructureId)].SubjectId;
        if (!eng::InRange(t_.Model, model)) return false;
        const std::string path = Tools::FolderFor(row.Type) + t_.Model[size_t(model)].Model;
        return assets_.Resolve("Templates", path, {".json"}).has_value();
    }

    const DataManager& t_;
    const eng::Resources& assets_;
    Problems& out_;
    int k_ = 0;
};

void CheckEffects(const eng::Resources& assets, Problems& out) {
    for (const char* path :
         {"Obj/Effects/yunwu001", "Obj/Effects/fazhen002", "Obj/Effects/fazhen003"})
        if (!assets.Resolve("Templates", path, {".json"}))
            out.push_back({"Templates", std::string("no effect template ") + path});
}

}  // namespace

std::vector<ContentCheck::Problem> CheckBuildSteps(const DataManager& tables,
                                                   const eng::Resources& assets) {
    Problems problems;
    constexpr int steps = kBuildSteps;
    // Check and the price test below index the rows directly, so a short table is reported and
    // left here. Rows beyond the build steps are not looked at.
    if (tables.mapprop.size() < size_t(steps)) {
        problems.push_back({"Json/MapProp", "has " + std::to_string(tables.mapprop.size()) +
                                                " rows, not the " + std::to_string(steps) +
                                                " build steps"});
        return problems;
    }
    StepChecker checker(tables, assets, problems);
    for (int k = 0; k < steps; ++k) checker.Check(k);
    // A default Archive stands for a new game's record. If its coins did not cover the first step,
    // that step could not be paid for at the start.
    if (tables.mapprop[0].Bo > ::Archive{}.Bo)
        problems.push_back({"Json/MapProp", "step 1 costs more than a new game's coins"});
    CheckEffects(assets, problems);
    return problems;
}
