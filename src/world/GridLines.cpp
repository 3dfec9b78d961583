/*
 * Turns a terrain's height samples into grid lines and keeps the scene objects that draw them.
 * Build reads the points, Squares or Hexagons threads lines through them as plain data, and
 * SetLine makes the object for one line in a slot table. ResetSlots has to size that table first,
 * because SetLine checks its row and column against it. Points stay in the terrain's own space
 * until MakeLine adds the offset.
 */
#include "world/GridLines.h"

#include <algorithm>

#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/TerrainData.h"
#include "platform/scene/Scene.h"

namespace GridLines {
namespace {

const glm::vec3& P(const Points& g, int i, int j) {
    return eng::At(eng::At(g.array, i, "grid row"), j, "grid column");
}

// Walks the four sides in turn, each with both its corners, so corners appear twice and the last
// point equals the first, which closes the line. A cell of 8 by 8 samples gives 2 * (8 + 8) = 32
// points.
std::vector<glm::vec3> Outline(const Points& g, int d, int g2, int l, int m) {
    std::vector<glm::vec3> out;
    out.reserve(size_t(2 * ((m - l + 1) + (g2 - d + 1))));
    for (int x = l; x <= m; ++x) out.push_back(P(g, d, x));
    for (int z = d; z <= g2; ++z) out.push_back(P(g, z, m));
    for (int x = m; x >= l; --x) out.push_back(P(g, g2, x));
    for (int z = g2; z >= d; --z) out.push_back(P(g, z, l));
    return out;
}

}  // namespace

Points Build(const eng::TerrainData& terrain) {
    const glm::vec3 scale = terrain.heightmapScale();
    const int res = terrain.heightmapResolution();
    // The spacing is size / resolution, so the quotient is the resolution up to rounding: the
    // small allowance keeps 32.99999 from dropping the last row of samples.
    constexpr float kRounding = 1e-3f;
    Points g;
    g.rows = scale.x > 0 ? std::min(res, int(terrain.size().x / scale.x + kRounding)) : 0;
    g.cols = scale.z > 0 ? std::min(res, int(terrain.size().z / scale.z + kRounding)) : 0;
    // A negative count would become a huge size_t in the assign below.
    g.rows = std::max(g.rows, 0), g.cols = std::max(g.cols, 0);
    g.array.assign(size_t(g.rows), std::vector<glm::vec3>(size_t(g.cols)));
    for (int i = 0; i < g.rows; ++i)
        for (int j = 0; j < g.cols; ++j)
            g.array[i][j] = {j * scale.x, terrain.Sample(j, i) * scale.y, i * scale.z};
    return g;
}

// Needs k of 2 or more, since s is a divisor. With k = 8 and 33 rows, s is 7 and the bands are
// 0-7, 7-14, 14-21, 21-28 and a short 28-32: 5 rows, as (33 + 6) / 7 gives.
Table Squares(const Points& grid, int k) {
    const int s = k - 1, R = grid.rows, C = grid.cols;
    Table t;
    t.rows = (R + s - 1) / s, t.cols = (C + s - 1) / s;
    if (R < 2 || C < 2) return t;
    for (int d = 0;;) {
        const int g = std::min(d + s, R - 1);
        for (int l = 0;;) {
            const int m = std::min(l + s, C - 1);
            t.lines.push_back({d / s, l / s, Outline(grid, d, g, l, m)});
            if (m == C - 1) break;
            l = m;
        }
        if (g == R - 1) break;
        d = g;
    }
    return t;
}

// With a = 1 the first line of band c = 4 starts on row 4 at column 0, runs along row 0 from
// column 3 to 8, then along row 4 from 11 to 16. Each jump of 3a columns and 4a rows is a slanted
// side 5a samples long, the same as the flat ones.
Table Hexagons(const Points& grid, int a) {
    const int R = grid.rows, C = grid.cols, p = 8 * a;
    Table t;
    t.cols = 2;
    if (a <= 0) return t;
    t.rows = R > 4 * a ? (R - 4 * a + p - 1) / p : 0;
    for (int c = 4 * a; c < R; c += p) {
        const bool second = c + 4 * a < R;
        Line first{c / p, 0, {}}, other{c / p, 1, {}};
        for (int x = 0, side = 0; x < C;) {
            first.points.push_back(P(grid, side == 0 ? c : c - 4 * a, x));
            if (second) other.points.push_back(P(grid, side == 0 ? c : c + 4 * a, x));
            if (x % p == 0) {
                side = 1 - side;
                x += 3 * a;
            } else {
                x += 1;
            }
        }
        t.lines.push_back(std::move(first));
        if (second) t.lines.push_back(std::move(other));
    }
    return t;
}

}  // namespace GridLines

eng::Object* GridLines::MakeLine(eng::Object& parent, const Line& line, glm::vec3 offset,
                                 glm::vec4 colour, float width) {
    eng::Object* o = parent.scene()->CreateObject(
        "CreateLine " + std::to_string(line.row) + "  " + std::to_string(line.col), &parent);
    auto* lr = o->AddComponent<eng::LineRenderer>();
    lr->shader = "Particles/Additive";
    lr->startColor = lr->endColor = colour;
    lr->startWidth = lr->endWidth = width;
    lr->useWorldSpace = true;
    std::vector<glm::vec3> points;
    points.reserve(line.points.size());
    for (const glm::vec3& p : line.points) points.push_back(p + offset);
    lr->SetPositions(std::move(points));
    return o;
}

void GridLines::SetLine(Slots& slots, eng::Object& parent, const Line& line, glm::vec3 offset,
                        glm::vec4 colour, float width) {
    // The place is looked up before anything is made or destroyed, so a bad row or column changes
    // nothing.
    eng::Ref<eng::Object>& slot =
        eng::At(eng::At(slots, line.row, "line row"), line.col, "line column");
    if (slot) eng::Destroy(slot.get());
    slot = MakeLine(parent, line, offset, colour, width);
}

void GridLines::ResetSlots(Slots& slots, int rows, int cols) {
    // The objects go before assign drops the references through which they are reached here.
    for (auto& row : slots)
        for (auto& line : row)
            if (line) eng::Destroy(line.get());
    slots.assign(size_t(std::max(rows, 0)),
                 std::vector<eng::Ref<eng::Object>>(size_t(std::max(cols, 0))));
}
