/*
 * Checks the order and unlock tables against each other and collects each broken reference as a
 * problem instead of stopping at the first. Both halves replay the build steps through
 * RoomsBuiltBefore to learn which rooms stand at a given moment. The bubble check then asks
 * whether the wanted items can be had by that step, and the unlock check whether the view can turn
 * to its room. Unlock rows are read in order, since each is compared with the one before and their
 * effects add up.
 */
#include "home/OrderAndUnlockContentCheck.h"

#include <string>

#include "home/MainPanel/DdItem.h"
#include "home/ReBuildPanel/ReBuildPanelCtrl.h"
#include "platform/core/Checked.h"

namespace {

using Problems = std::vector<ContentCheck::Problem>;

constexpr int kRoomType = 1;        // build steps that open a room
constexpr int kRuinRoot = 300;      // MapReB ids of the ruins start here
constexpr int kNewGameTaps = 8;     // taps for a charge in a new game
constexpr int kNewGameBubbles = 3;  // bubble slots in a new game
constexpr int kBubbleSlots = 10;    // the HUD's row, and the cap a scene start applies

// Rows are reported by their position in the table, counted from 0.
void Fail(Problems& out, const char* file, size_t row, const std::string& reason) {
    out.push_back({file, "row " + std::to_string(row) + " " + reason});
}

// The rooms (MapReB positions) standing before build step `step`.
std::vector<bool> RoomsBuiltBefore(const DataManager& t, int step) {
    std::vector<bool> built(t.mapreb.size(), false);
    for (size_t k = 0; k < t.mapreb.size(); ++k)  // what a new game has standing
        built[k] = t.mapreb[k].Id < kRuinRoot && t.mapreb[k].State == kRoomType;
    // Steps count from 1 and rows from 0, so step s is row s - 1: for step 3, rows 0 and 1 are
    // replayed. Running past the table's end just stops the replay.
    for (int s = 1; s < step && eng::InRange(t.mapprop, s - 1); ++s) {
        const ::MapProp& row = t.mapprop[size_t(s - 1)];
        if (row.Type == kRoomType && eng::InRange(t.mapreb, row.RebId))
            built[size_t(row.RebId)] = true;
    }
    return built;
}

void CheckBubbleRows(const DataManager& t, Problems& out) {
    for (size_t p = 0; p < t.mapprop.size(); ++p) {
        // Go is how many drop rows, from the top, this step draws from: 4 means rows 0 to 3, and
        // both items of each are checked.
        const int go = t.mapprop[p].Go;
        if (go < 0 || go > int(t.drop.size())) {
            Fail(out, "Json/MapProp", p, "draws bubbles from " + std::to_string(go) + " drop rows");
            continue;
        }
        // Row p is step p + 1, so a room opened by this very step doesn't count yet.
        const std::vector<bool> built = RoomsBuiltBefore(t, int(p) + 1);
        for (int r = 0; r < go; ++r)
            for (int item : {t.drop[size_t(r)].ProductId, t.drop[size_t(r)].Bo}) {
                if (!eng::InRange(t.prop, item)) {
                    Fail(out, "Json/Drop", size_t(r), "asks for item " + std::to_string(item));
                    continue;
                }
                // For items below kRawGoods, Hp is read as the MapReB position of the room they
                // need; other items need no room.
                const int room = t.prop[size_t(item)].Hp;
                if (item < DdItem::kRawGoods &&
                    !(eng::InRange(t.mapreb, room) && built[size_t(room)]))
                    Fail(out, "Json/MapProp", p,
                         "asks for item " + std::to_string(item) + " before its room is built");
            }
    }
}

bool HasText(const DataManager& t, int position) {
    return eng::InRange(t.language, position) && !t.language[size_t(position)].StrShow.empty();
}

void CheckUnlockRow(const DataManager& t, size_t p, int previousThing, Problems& out) {
    const ::Matrix& m = t.matrix[p];
    if (m.Type < 1 || m.Type > 6) Fail(out, "Json/Matrix", p, "raises nothing");
    if (!HasText(t, m.Name) || !HasText(t, m.Show)) Fail(out, "Json/Matrix", p, "lacks a text");
    if (!eng::InRange(t.icon, m.Icon) || t.icon[size_t(m.Icon)].Picture.empty())
        Fail(out, "Json/Matrix", p, "has no icon");
    if (!eng::InRange(t.worldnpc, m.NpcId)) Fail(out, "Json/Matrix", p, "restores no model");
    if (!eng::InRange(t.mapreb, m.ReBID) || t.mapreb[size_t(m.ReBID)].Id < kRuinRoot)
        Fail(out, "Json/Matrix", p, "names slot " + std::to_string(m.ReBID) + ", not a ruin");
    // The + 1 counts the step Thing itself as done: a Thing of 5 replays steps 1 to 5.
    const std::vector<bool> built = RoomsBuiltBefore(t, m.Thing + 1);
    if (!eng::InRange(t.mapreb, m.MapId) || !built[size_t(m.MapId)])
        Fail(out, "Json/Matrix", p, "turns the view to a room not built by its step");
    if (m.Bo <= 0) Fail(out, "Json/Matrix", p, "costs nothing");
    // The comparison starts from 0, so the first row needs at least 1, and equal steps are
    // refused.
    if (m.Thing <= previousThing) Fail(out, "Json/Matrix", p, "is offered before the step before");
}

void CheckUnlocks(const DataManager& t, Problems& out) {
    if (t.matrix.size() < size_t(ReBuildPanelCtrl::kSteps))
        out.push_back({"Json/Matrix", "has " + std::to_string(t.matrix.size()) + " rows, not " +
                                          std::to_string(ReBuildPanelCtrl::kSteps)});
    int previous = 0, taps = kNewGameTaps, slots = kNewGameBubbles;
    // Rows beyond kSteps are not examined.
    for (size_t p = 0; p < t.matrix.size() && p < size_t(ReBuildPanelCtrl::kSteps); ++p) {
        CheckUnlockRow(t, p, previous, out);
        previous = t.matrix[p].Thing;
        // Type 2 steps lower the tap charge and type 4 steps add bubble slots. Starting from 8
        // taps and 3 slots, each total may reach 7, leaving 1 tap and 10 slots.
        if (t.matrix[p].Type == 2) taps -= t.matrix[p].Ep;
        if (t.matrix[p].Type == 4) slots += t.matrix[p].Ep;
    }
    if (taps < 1) out.push_back({"Json/Matrix", "the tap charge ends below one tap"});
    if (slots > kBubbleSlots)
        out.push_back({"Json/Matrix", "bubble slots reach " + std::to_string(slots) + ", above " +
                                          std::to_string(kBubbleSlots)});
}

}  // namespace

std::vector<ContentCheck::Problem> CheckOrdersAndUnlocks(const DataManager& tables) {
    Problems problems;
    CheckBubbleRows(tables, problems);
    CheckUnlocks(tables, problems);
    return problems;
}
