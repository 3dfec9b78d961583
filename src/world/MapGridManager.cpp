/*
 * Draws grid lines over a terrain and lays a highlight mesh on the clicked cell. LoadMap fills the
 * point array that the lines and the cell lookup share, so it has to run before a click can find a
 * cell. A click becomes a world point, GetRowColByPos turns that into a cell key, and
 * DrawMeshSteps shows the mesh cached under the key or builds one. The key {m_arrRow, m_arrCol}
 * lies just past the array and stands for no cell.
 */
#include "world/MapGridManager.h"

#include <cmath>
#include <limits>

#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Terrain.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UiFields.h"
#include "world/PointerRay.h"
#include "world/SquareGrid.h"

ENG_REGISTER(MapGridManager)

eng::Ref<MapGridManager> MapGridManager::mIns;

namespace {

// Hexagon drawing needs a = k / 5 of at least 1.
constexpr int kMinHexagonCoefficient = 5;
// A cell with more vertices is still shown and cached; it only adds a log message.
constexpr int kMaxCellVertices = 300;
// Must stay below MAXDIS, the distance HexagonKey gives to centres outside the grid.
constexpr float kFarAway = 10000000.0f;

}  // namespace

void MapGridManager::VisitFields(eng::FieldVisitor& visitor) {
    visitor.Field("showGrid", showGrid);
    visitor.Field("gridLine", gridLine);
    eng::VisitVec4(visitor, "gridColor", gridColor);
    visitor.Field("coefficient", coefficient);
    int type = int(m_meshType);
    visitor.Field("m_meshType", type);
    m_meshType = GridShapeType(type);
}

void MapGridManager::Awake() {
    // With several grids in a scene, the last one to wake is the one found here.
    mIns = this;
    if (!m_terrian) m_terrian = GetComponent<eng::Terrain>();
}

void MapGridManager::Start() {
    LoadMap();
}

void MapGridManager::LoadMap() {
    const eng::TerrainData* data = m_terrian ? m_terrian->terrainData() : nullptr;
    if (!data) {
        eng::Log::Debug("Terrian is null!");
        return;
    }
    if (m_meshType == GridShapeType::Square && coefficient < 2) {
        eng::Log::Debug("If the shape of mesh is square, coefficient must be bigger than 2!");
        return;
    }
    if (m_meshType == GridShapeType::RegularHexagon && coefficient < kMinHexagonCoefficient) {
        eng::Log::Debug("If the shape of mesh is hexagon, coefficient must be at least 5!");
        return;
    }
    GridLines::Points grid = GridLines::Build(*data);
    m_arrRow = grid.rows, m_arrCol = grid.cols;
    m_array = std::move(grid.array);
    if (showGrid) ShowGrid();
}

void MapGridManager::ShowGrid() {
    switch (m_meshType) {
        case GridShapeType::Square:
            ShowSquareGird();
            break;
        case GridShapeType::RegularHexagon:
            ShowRegularHexagon();
            break;
        default:
            eng::Log::Debug("暂不支持此形状！ m_meshType： " + std::to_string(int(m_meshType)));
    }
}

void MapGridManager::ShowSquareGird() {
    GridLines::Table table = GridLines::Squares({m_arrRow, m_arrCol, m_array}, coefficient);
    GridLines::ResetSlots(m_lines, table.rows, table.cols);
    for (const GridLines::Line& line : table.lines) CreatLine(line.row, line.col, line.points);
}

void MapGridManager::ShowRegularHexagon() {
    // HexagonKey reads the field as this divided a, so its centres match the lines drawn here.
    coefficient /= 5;
    GridLines::Table table = GridLines::Hexagons({m_arrRow, m_arrCol, m_array}, coefficient);
    GridLines::ResetSlots(m_lines, table.rows, table.cols);
    for (const GridLines::Line& line : table.lines) CreatLine(line.row, line.col, line.points);
}

void MapGridManager::CreatLine(int row, int col, const std::vector<glm::vec3>& pos) {
    const glm::vec3 origin = m_terrian ? m_terrian->object()->position() : glm::vec3(0.0f);
    GridLines::SetLine(m_lines, *gameObject(), {row, col, pos}, origin, gridColor, gridLine);
}

glm::vec3 MapGridManager::TerrainOrigin() const {
    return m_terrian ? m_terrian->object()->position() : glm::vec3(0.0f);
}

// ---------------------------------------------------------------- clicks and the highlight

void MapGridManager::FixedUpdate() {
    if (!eng::Input::GetMouseButtonDown(0)) return;
    const eng::Ray ray = MouseRay();
    if (auto hit = eng::Physics::Current().Raycast(ray.origin, ray.direction))
        CreatMesh(hit->point);
}

// Made on first use and placed at the terrain's origin, because the cell meshes are in the
// terrain's space.
eng::Object* MapGridManager::m_mesh() {
    if (!m_defaultMesh) {
        m_defaultMesh = gameObject()->scene()->CreateObject("Object");
        m_defaultMesh->SetPosition(TerrainOrigin());
    }
    return m_defaultMesh.get();
}

void MapGridManager::CreatMesh(glm::vec3 pos) {
    // The cache stays empty until a first cell has been built, so the holder gets its name before
    // that.
    if (meshCaches.empty()) m_mesh()->SetName("CreateMesh");
    DrawMesh(pos);
}

void MapGridManager::DrawMesh(glm::vec3 pos) {
    try {
        // A failure while building a cell ends in the log and does not leave the fixed step.
        DrawMeshSteps(pos);
    } catch (const std::exception& e) {
        eng::Log::Debug(std::string("MapGridManager: ") + e.what());
    }
}

void MapGridManager::DrawMeshSteps(glm::vec3 pos) {
    const Key key = GetRowColByPos(pos);
    if (key.first >= m_arrRow || key.second >= m_arrCol) {
        eng::Log::Debug("选择的区域已出边界！");
        return;
    }
    eng::Object* holder = m_mesh();
    auto* filter = holder->GetComponent<eng::MeshFilter>();
    if (!filter) filter = holder->AddComponent<eng::MeshFilter>();
    auto* renderer = holder->GetComponent<eng::MeshRenderer>();
    if (!renderer) renderer = holder->AddComponent<eng::MeshRenderer>();
    if (!renderer->hasMaterial()) renderer->material.shader = "Diffuse";

    std::shared_ptr<eng::Mesh> cached = TryGetMesh(key), current = filter->mesh;
    // Three cases: a cached mesh that is not on show is swapped in, one already on show needs
    // nothing, and an unknown cell goes on to be built.
    if (cached && cached != current) {
        filter->mesh = cached;
        currenMesh_ = cached;
        return;
    }
    if (current && cached) return;
    // Only square cells have a shape to build; on a honeycomb with no mesh on the holder, the
    // click ends in the message below.
    if (m_meshType == GridShapeType::Square) current = BaseGrid::Create<SquareGrid>(pos)->mesh();
    if (!current) {
        eng::Log::Debug("该区域不能选择！");
        return;
    }
    if (current->vertexCount() > kMaxCellVertices)
        eng::Log::Debug("顶点数据过大 " + std::to_string(key.first) + " :" +
                        std::to_string(key.second));
    current->RecalculateNormals();
    current->RecalculateBounds();
    filter->mesh = current;
    currenMesh_ = current;
    TryAddMesh(key, current);
}

std::shared_ptr<eng::Mesh> MapGridManager::TryGetMesh(Key rw) const {
    // Uses find because operator[] would add empty rows, and CreatMesh tests whether the cache is
    // empty.
    auto row = meshCaches.find(rw.first);
    if (row == meshCaches.end()) return nullptr;
    auto cell = row->second.find(rw.second);
    return cell == row->second.end() ? nullptr : cell->second;
}

void MapGridManager::TryAddMesh(Key rw, std::shared_ptr<eng::Mesh> mesh) {
    // emplace keeps the mesh already stored if the key is there.
    meshCaches[rw.first].emplace(rw.second, std::move(mesh));
}

// ---------------------------------------------------------------- cell keys and positions

MapGridManager::Key MapGridManager::GetRowColByPos(glm::vec3 pos) const {
    const eng::TerrainData* data = m_terrian ? m_terrian->terrainData() : nullptr;
    if (!data) return {m_arrRow, m_arrCol};
    const glm::vec3 scale = data->heightmapScale();
    pos -= TerrainOrigin();
    const int rx = int(std::floor(pos.x / scale.x)), rz = int(std::floor(pos.z / scale.z));
    if (m_meshType == GridShapeType::RegularHexagon) return HexagonKey(rx, rz, pos);
    const int s = coefficient - 1;
    if (s <= 0) return {m_arrRow, m_arrCol};
    // Integer division snaps to the cell's first corner, with the row from z and the column from
    // x. With k = 8, s is 7, so sample row 10 and column 16 give the key {7, 14}.
    return {rz / s * s, rx / s * s};
}

MapGridManager::Key MapGridManager::HexagonKey(int rx, int rz, glm::vec3 pos) const {
    const int a = coefficient, q = 8 * a;
    if (a <= 0) return {m_arrRow, m_arrCol};
    const int r0 = rz / q * q;
    // The middle column, rounded up, of the first flat side, which runs from 3a to 8a: for a = 1
    // that is 3 to 8, so 6.
    const int c0 = 3 * a + (5 * a + 1) / 2;
    const int d = (rx - c0) / q, e = d % 2;
    const int col1 = c0 + (d + e) * q, col2 = col1 + (1 - 2 * e) * q;
    // Centres of neighbouring hexagon columns are offset by half a cell, so one centre from an
    // even column and two from the odd one beside it compete. With a = 1, a point at row 5, column
    // 12 has d = 0 and the candidates {4, 6}, {0, 14} and {8, 14}; on level ground with samples 1
    // apart the last wins, at about 3.6.
    const Key candidates[] = {{r0 + 4 * a, col1}, {r0, col2}, {r0 + 8 * a, col2}};
    Key best{m_arrRow, m_arrCol};
    float nearest = std::numeric_limits<float>::infinity();
    for (const Key& c : candidates) {
        const bool inside =
            c.first >= 0 && c.second >= 0 && c.first < m_arrRow && c.second < m_arrCol;
        const float dist =
            inside ? glm::distance(pos, m_array[size_t(c.first)][size_t(c.second)]) : MAXDIS;
        if (dist < nearest) nearest = dist, best = c;
    }
    // If all three centres lie outside the grid, the first still became `best` at MAXDIS, so it
    // has to be turned into the no-cell key here.
    if (nearest > kFarAway) return {m_arrRow, m_arrCol};
    return best;
}

glm::vec3 MapGridManager::GetPositionByRw(int row, int col) const {
    const eng::TerrainData* data = m_terrian ? m_terrian->terrainData() : nullptr;
    if (!data) return TerrainOrigin();
    // A square key names the cell's corner, so half a cell is added to reach its middle: {7, 14}
    // with k = 8 becomes {11, 18}. A hexagon key is already a centre.
    if (m_meshType == GridShapeType::Square) row += coefficient / 2, col += coefficient / 2;
    const glm::vec3 scale = data->heightmapScale();
    return TerrainOrigin() + glm::vec3(col * scale.x, data->GetHeight(col, row), row * scale.z);
}
