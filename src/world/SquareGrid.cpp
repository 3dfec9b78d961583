/*
 * Builds the cell's mesh data in two separate steps: vertices copied from the terrain samples
 * around _pos, and triangle indices worked out from _segment alone. Each result is built in a
 * local list and then moved into its field.
 */
#include "world/SquareGrid.h"

#include "platform/core/Checked.h"

void MapGridManager::SquareGrid::CaculateVertexes() {
    const MapGridManager* grid = MapGridManager::mIns.get();
    if (!grid) return;
    const int k = _coefficient;
    const auto [row, col] = grid->GetRowColByPos(_pos);
    // The whole k x k block must fit: with 10 rows and k = 3, row 8 would need row 10, so the old
    // vertices stay.
    if (row + k - 1 >= grid->ArrRow() || col + k - 1 >= grid->ArrCol()) return;
    std::vector<glm::vec3> v(size_t(k) * size_t(k));
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            v[size_t(i * k + j)] =
                eng::At(eng::At(grid->Array(), row + i, "grid row"), col + j, "grid column") +
                glm::vec3(0, 0.1f, 0);
    _vertexes = std::move(v);
}

void MapGridManager::SquareGrid::CaculateTriangles() {
    const int sx = int(_segment.x), sy = int(_segment.y);
    if (sx <= 0 || sy <= 0) {
        _triangles = std::vector<int>{};
        return;
    }
    const int w = sx + 1;
    std::vector<int> t;
    t.reserve(size_t(sx) * size_t(sy) * 6);
    for (int y = 0; y < sy; ++y)
        for (int x = 0; x < sx; ++x) {
            const int i00 = y * w + x, i01 = i00 + 1, i10 = i00 + w, i11 = i10 + 1;
            // For one segment w is 2, giving 0, 3, 1 and 0, 2, 3: two triangles sharing a diagonal
            // and wound the same way.
            t.insert(t.end(), {i00, i11, i01, i00, i10, i11});
        }
    _triangles = std::move(t);
}
