/*
 * Reads the content tables from an assets directory and gathers everything wrong with them as a
 * list of file and reason. CheckAll fills a set of tables of its own, then runs the general checks
 * on ids and empty tables, followed by the checks of the separate game areas on the same tables. A
 * problem found does not stop the run, so one pass reports the findings of all the checks. The
 * order matters only at the start: the tables have to be read before anything can be checked.
 */
#include "shell/ContentCheck.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "guests/FamilyContentCheck.h"
#include "guests/GuestContentCheck.h"
#include "guests/TripContentCheck.h"
#include "guests/VehicleContentCheck.h"
#include "home/BuildMenuContentCheck.h"
#include "home/CutsceneContentCheck.h"
#include "home/HomeContentCheck.h"
#include "home/OrderAndUnlockContentCheck.h"
#include "home/ProfileContentCheck.h"
#include "home/VillageContentCheck.h"
#include "items/CraftingContentCheck.h"
#include "items/ItemContentCheck.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"
#include "player/CombatContentCheck.h"
#include "player/GatherContentCheck.h"
#include "player/LivestockContentCheck.h"
#include "player/PetContentCheck.h"
#include "player/SleepContentCheck.h"
#include "player/TapContentCheck.h"
#include "player/UnitContentCheck.h"
#include "player/WorkContentCheck.h"
#include "progression/GearContentCheck.h"
#include "progression/ProgressionContentCheck.h"
#include "progression/TalentContentCheck.h"
#include "shell/MediaContentCheck.h"
#include "shell/TableList.h"
#include "world/FoundingContentCheck.h"
#include "world/TerrainContentCheck.h"
#include "world/TravelContentCheck.h"
#include "world/WorldContentCheck.h"

namespace {

// Tables that some code reads but whose rows belong to the work that builds their real readers, so
// that the rows are written once, to fit them: their emptiness is not reported yet. Whoever fills
// one takes it out of this list.
constexpr std::array<std::string_view, 0> kReadersBeingBuilt{};

// Compares the text of the resource names, so an entry has to be spelled exactly as in the table
// list. While the list above is empty this is false for every table.
bool BeingBuilt(std::string_view resource) {
    return std::find(std::begin(kReadersBeingBuilt), std::end(kReadersBeingBuilt), resource) !=
           std::end(kReadersBeingBuilt);
}

// Says whether the table is among those listed as read by game code; only for these is an empty
// list a problem.
bool ReadByGame(std::string_view resource) {
    return std::find(std::begin(TableList::kReadByGame), std::end(TableList::kReadByGame),
                     resource) != std::end(TableList::kReadByGame);
}

// Reports the first row whose Id differs from its position. If the row with Id 5 is left out, the
// row with Id 6 moves to position 5 and the line reads "row at position 5 has Id 6". An empty
// table passes, since there is no row to compare.
template <class Row>
void CheckIds(const char* file, const std::vector<Row>& rows,
              std::vector<ContentCheck::Problem>& problems) {
    for (size_t i = 0; i < rows.size(); ++i) {
        // The position is converted to int because Id is compared as a signed number; a negative
        // Id therefore never matches.
        if (rows[i].Id == static_cast<int>(i)) continue;
        problems.push_back({file, "row at position " + std::to_string(i) + " has Id " +
                                      std::to_string(rows[i].Id)});
        return;  // one line per table: later rows are usually off by the same shift
    }
}

}  // namespace

// Fills the tables one by one and goes on after a failure, so the result names each file that is
// missing or cannot be read, not just the first.
std::vector<ContentCheck::Problem> ContentCheck::ReadTables(const eng::Resources& assets,
                                                            DataManager& tables) {
    std::vector<Problem> problems;
    // The callback takes the list as auto because each table has its own row type; the same body
    // then reads them all.
    TableList::ForEach(tables, [&](const char* resource, auto& list) {
        std::optional<std::string> text = assets.LoadText(resource);
        if (!text) {
            // A missing file leaves its list as it was: the return comes before the clearing, and
            // it ends only this table's turn, not the whole read.
            problems.push_back({resource, "file is missing"});
            return;
        }
        // Emptied before the read, so no rows from an earlier read into the same tables remain,
        // even when this read fails.
        list.clear();
        if (eng::json::Result r = eng::json::Read(*text, list); !r)
            problems.push_back({resource, r.error});
    });
    return problems;
}

// Only for tables that are looked up both by Id and by position: there the two must lead to the
// same row. A table whose Id is a plain key does not belong here.
std::vector<ContentCheck::Problem> ContentCheck::CheckIdsArePositions(const DataManager& tables) {
    std::vector<Problem> problems;
    CheckIds("Json/Prop", tables.prop, problems);
    CheckIds("Json/Language", tables.language, problems);
    CheckIds("Json/Icon", tables.icon, problems);
    CheckIds("Json/WorldNpc", tables.worldnpc, problems);
    CheckIds("Json/Tool", tables.tool, problems);
    return problems;
}

std::vector<ContentCheck::Problem> ContentCheck::CheckReadTablesHaveRows(
    const DataManager& tables) {
    std::vector<Problem> problems;
    TableList::ForEach(tables, [&](const char* resource, const auto& list) {
        // Tested first, so a table on the being-built list is excused while it is empty. Once it
        // has rows it is reported until it is taken off the list, which keeps the list from going
        // out of date.
        if (BeingBuilt(resource)) {
            if (!list.empty())
                problems.push_back({resource, "has rows: take it out of the being-built list"});
        } else if (ReadByGame(resource) && list.empty()) {
            // An empty table that is not listed as read by the game is passed over without a
            // report.
            problems.push_back({resource, "is read by the game but has no rows"});
        }
    });
    return problems;
}

// Runs the whole set over one assets directory; an empty result means that no check found a
// problem. A new check is added to the braced list below and has to return its problems in the
// same form.
std::vector<ContentCheck::Problem> ContentCheck::CheckAll(const std::filesystem::path& assetsDir) {
    eng::Resources assets(assetsDir);
    DataManager tables;
    // Has to come first, as the checks below look at the rows it reads. One fault can show up more
    // than once: a table the game reads whose file is missing gives "file is missing" here and "is
    // read by the game but has no rows" later.
    std::vector<Problem> problems = ReadTables(assets, tables);
    // The entries of a braced list are evaluated from left to right, so the checks run in the
    // order written and their problems follow in that order, after those of the read. All of them
    // have finished before the first result is appended.
    for (const std::vector<Problem>& more : {CheckIdsArePositions(tables),
                                             CheckReadTablesHaveRows(tables),
                                             CheckWorldReferences(tables, assets),
                                             CheckGuestReferences(tables, assets),
                                             CheckVehicleReferences(tables),
                                             CheckBuildSteps(tables, assets),
                                             CheckItemReferences(tables),
                                             CheckPicturesAndSounds(tables, assets),
                                             CheckProfileReferences(tables),
                                             CheckProgression(tables, assets),
                                             CheckOrdersAndUnlocks(tables),
                                             CheckPetsAndGift(tables, assets),
                                             CheckCompanionAndTrips(tables, assets),
                                             CheckCutscenes(tables, assets),
                                             CheckTapTargets(tables),
                                             CheckTravel(tables, assets),
                                             CheckTalents(tables, assets),
                                             CheckCrafting(tables, assets),
                                             CheckBuildMenu(tables, assets),
                                             CheckTerrains(assets),
                                             CheckFounding(tables, assets),
                                             CheckVillage(tables),
                                             CheckGearContent(tables, assets),
                                             CheckFriendsAndFamily(tables, assets),
                                             CheckGathering(tables, assets),
                                             CheckWork(tables, assets),
                                             CheckCombat(tables, assets),
                                             CheckSleep(tables, assets),
                                             CheckLivestock(tables, assets),
                                             CheckUnits(tables, assets)})
        problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}
