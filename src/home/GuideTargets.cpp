/*
 * Answers the guide arrow's lookups from a fixed table: rows are found by guide step, columns by
 * map. The row is searched first, and only a matching row leads to the map's column. The two
 * misses therefore differ: an unlisted step gives nullopt, while a listed step on an unlisted map
 * gives a blank cell.
 */
#include "home/GuideTargets.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace GuideTargets {
namespace {

// The order here is the column order of the cells in each row: map 100 is column 0, map 200 column
// 1, map 310 column 11. Adding or moving a map means changing each row in the same way, and the
// array sizes with it when the number of maps changes.
constexpr std::array<int, 12> kMaps = {100, 200, 201, 301, 302, 303, 304, 305, 306, 307, 308, 310};

// Several steps can share one row of cells. Shorter step lists are filled up with zeros by the
// initialiser, so {5, 52} is stored as 5, 52, 0, 0, 0; a list of five has no zero and ends with
// the array.
struct Row {
    std::array<int, 5> steps;  // 0 ends the list
    std::array<Cell, 12> cells;
};

// Being constexpr, it lets the table be a compile-time constant.
constexpr Cell At(float x, float z) {
    return {Cell::Kind::Point, x, z};
}
constexpr Cell Gone{Cell::Kind::Removed};  // the arrow goes at once
// Its kind is the default Blank, the same value Find gives for a map without a column.
constexpr Cell No{};                       // nothing set

// clang-format off
constexpr Row kRows[] = {
    {{5, 52}, {At(34, 39), At(31, 21), At(48, 31), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{6, 16, 41, 62}, {At(53, 53), At(31, 21), At(48, 31), Gone, At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{9}, {At(53, 53), At(31, 21), At(48, 31), At(39, 6), Gone, At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{13}, {At(53, 53), At(31, 21), At(48, 31), At(39, 6), At(25, 11), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{20, 29, 39, 45, 76}, {Gone, At(31, 21), At(48, 31), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{23}, {At(9, 46), At(31, 21), At(48, 31), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{24, 48}, {At(9, 46), At(21, 37), Gone, At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, At(54, 10), At(12, 38)}},
    {{25}, {At(9, 46), At(21, 37), At(44, 34.3), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, At(54, 10), At(12, 38)}},
    {{26, 88}, {At(9, 46), At(21, 37), At(39, 21), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, At(54, 10), At(12, 38)}},
    {{27}, {At(9, 46), At(25.5, 15), At(39, 21), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, At(54, 10), At(12, 38)}},
    {{34}, {At(16, 32), At(8.5, 19), At(39, 21), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{35}, {At(16, 32), At(21, 37), At(48, 25), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{36}, {At(16, 32), At(9, 22), At(39, 21), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{50}, {At(16, 32), At(21, 15), At(39, 21), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{51, 89}, {At(16, 32), At(28.5, 17), At(39, 21), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{53}, {At(53, 53), At(31, 21), At(39, 21), At(39, 6), At(54, 10), At(33, 6), At(54, 10), At(10, 54), No, No, Gone, At(12, 38)}},
    {{58}, {At(16, 32), At(28.5, 17), At(39, 21), At(11, 11), Gone, At(33, 6), At(54, 10), At(10, 54), No, No, At(8, 30), At(12, 38)}},
    {{67, 73}, {At(16, 32), At(28.5, 17), At(39, 21), At(33, 58), At(39, 58), Gone, At(54, 10), At(10, 54), No, No, At(8, 30), At(12, 38)}},
    {{70}, {At(16, 32), At(28.5, 17), At(39, 21), At(33, 58), At(39, 58), At(26.5, 47), At(54, 10), At(10, 54), No, No, At(8, 30), At(12, 38)}},
    {{71}, {At(16, 32), At(28.5, 17), At(39, 21), At(33, 58), At(39, 58), At(10, 53), Gone, At(10, 54), No, No, At(8, 30), At(12, 38)}},
    {{72}, {At(16, 32), At(28.5, 17), At(39, 21), At(33, 58), At(39, 58), At(10, 53), At(24, 40), At(10, 54), No, No, At(8, 30), At(12, 38)}},
    {{75}, {At(16, 32), At(28.5, 17), At(39, 21), At(33, 58), At(39, 58), At(30, 23), At(54, 10), At(10, 54), No, No, At(8, 30), At(12, 38)}},
    {{110}, {At(53, 53), At(31, 21), At(48, 31), At(40, 45), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{127, 136}, {At(49, 12), At(31, 21), At(48, 31), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(12, 38)}},
    {{138}, {At(49, 12), At(31, 21), At(48, 31), At(11, 11), At(39, 58), At(33, 6), At(54, 10), At(10, 54), No, No, No, At(55, 27)}},
    {{188}, {At(49, 12), At(31, 21), At(48, 31), At(11, 11), At(54, 10), At(33, 6), At(54, 10), Gone, At(7, 33), At(8, 44), No, At(55, 27)}},
    {{191}, {At(49, 12), At(31, 21), At(48, 31), At(11, 11), At(54, 10), At(33, 6), At(54, 10), At(56, 31), At(7, 33), At(8, 44), No, At(55, 27)}},
};
// clang-format on

}  // namespace

// For step 24 on map 201 the row {24, 48} matches and 201 is column 2, so the answer is Removed.
// Step 25 on the same map gives the point (44, 34.3), and step 7 is in no row and gives nullopt.
// The first matching row wins, so a step should stand in one row only.
std::optional<Cell> Find(int guideStep, int mapId) {
    for (const Row& row : kRows) {
        // Step 0 has to be refused by name: the zeros that fill up the short lists would otherwise
        // match it to the first row.
        if (std::find(row.steps.begin(), row.steps.end(), guideStep) == row.steps.end() ||
            guideStep == 0)
            continue;
        const auto map = std::find(kMaps.begin(), kMaps.end(), mapId);
        // The step is known here, so the answer is a blank cell and not nullopt, which callers
        // read as a step without a row.
        if (map == kMaps.end()) return Cell{};
        return row.cells[size_t(std::distance(kMaps.begin(), map))];
    }
    return std::nullopt;
}

}  // namespace GuideTargets
