#pragma once
// The geometry the terrain grid and its twin share: the grid points read from a terrain's
// samples, and the outlines of square cells and the lines of a honeycomb through them.
// Points are in the terrain's own space: P(i, j) = (j sx, h(i, j) sy, i sz), rows along z.

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Ref.h"

namespace eng {
class Object;
struct TerrainData;
}  // namespace eng

namespace GridLines {

using Array = std::vector<std::vector<glm::vec3>>;

struct Points {
    int rows = 0, cols = 0;
    Array array;  // array[i][j] = P(i, j)
};

// One drawn line: its place in the grid's line table and its points in order.
struct Line {
    int row = 0, col = 0;
    std::vector<glm::vec3> points;
};

struct Table {
    int rows = 0, cols = 0;
    std::vector<Line> lines;
};

Points Build(const eng::TerrainData& terrain);
// Square cells of k samples a side (neighbours share their border samples), each a closed
// outline; the table has ceil(R / (k - 1)) x ceil(C / (k - 1)) places.
Table Squares(const Points& grid, int k);
// The honeycomb for a = k / 5 (k of 5 or more): two lines per band of rows, mirrored about the
// band's row; the table has a row for every band.
Table Hexagons(const Points& grid, int a);

// A line object "CreateLine " + row + "  " + col under `parent`: a world-space line renderer
// through the points moved by `offset`, in the grid's colour and width.
eng::Object* MakeLine(eng::Object& parent, const Line& line, glm::vec3 offset, glm::vec4 colour,
                      float width);
// The line table of a grid script: the line object at (row, column), if any, is destroyed and
// a new one made there (OutOfRange outside the table).
using Slots = std::vector<std::vector<eng::Ref<eng::Object>>>;
// A fresh table of rows x cols places; the line objects of the old one are destroyed.
void ResetSlots(Slots& slots, int rows, int cols);
void SetLine(Slots& slots, eng::Object& parent, const Line& line, glm::vec3 offset,
             glm::vec4 colour, float width);

}  // namespace GridLines
