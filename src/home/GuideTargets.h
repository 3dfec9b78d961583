#pragma once
// Where the guide arrow points for each guide step, map by map: a point on the ground (x, z),
// "removed" (the arrow goes at once) or nothing set (the arrow points at the world origin).

#include <optional>

namespace GuideTargets {

struct Cell {
    enum class Kind { Blank, Point, Removed };
    Kind kind = Kind::Blank;
    float x = 0, z = 0;
};

// The cell of `guideStep` on `mapId`; nullopt when the step has no row (the arrow goes on every
// map). A map the table has no column for reads as a blank cell.
std::optional<Cell> Find(int guideStep, int mapId);

}  // namespace GuideTargets
