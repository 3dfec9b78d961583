/*
 * Loads a terrain's samples at start and draws them as square or hexagonal grid lines. LoadMap
 * checks the settings, stores the points and hands over to ShowGrid, which picks the shape;
 * GridLines does the geometry and CreatLine puts each line into m_lines.
 */
#include "world/MapGridCtr.h"

#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Terrain.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UiFields.h"

ENG_REGISTER(MapGridCtr)

void MapGridCtr::VisitFields(eng::FieldVisitor& visitor) {
    visitor.Field("showGrid", showGrid);
    visitor.Field("gridLine", gridLine);
    eng::VisitVec4(visitor, "gridColor", gridColor);
    visitor.Field("coefficient", coefficient);
    int type = int(m_meshType);
    visitor.Field("m_meshType", type);
    // The enum passes through an int, so a number outside the enum can arrive here; ShowGrid's
    // default case catches it.
    m_meshType = GridShapeType(type);
}

void MapGridCtr::Awake() {
    if (!m_terrian) m_terrian = GetComponent<eng::Terrain>();
}

void MapGridCtr::Start() {
    LoadMap();
}

// The checks keep the divisors in GridLines above zero: a square k of 1 would give a step of 0,
// and a hexagon k below 5 gives a = 0. A refused load leaves the earlier points and lines as they
// were.
void MapGridCtr::LoadMap() {
    const eng::TerrainData* data = m_terrian ? m_terrian->terrainData() : nullptr;
    if (!data) {
        eng::Log::Debug("地形为空!");
        return;
    }
    if (m_meshType == GridShapeType::Square && coefficient < 2) {
        eng::Log::Debug("网格基数必须大于2!");
        return;
    }
    if (m_meshType == GridShapeType::RegularHexagon && coefficient < 5) {
        eng::Log::Debug("六边形网格基数必须不小于5!");
        return;
    }
    GridLines::Points grid = GridLines::Build(*data);
    m_arrRow = grid.rows, m_arrCol = grid.cols;
    m_array = std::move(grid.array);
    if (showGrid) ShowGrid();
}

void MapGridCtr::ShowGrid() {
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

void MapGridCtr::ShowSquareGird() {
    GridLines::Table table = GridLines::Squares({m_arrRow, m_arrCol, m_array}, coefficient);
    GridLines::ResetSlots(m_lines, table.rows, table.cols);
    for (const GridLines::Line& line : table.lines) CreatLine(line.row, line.col, line.points);
}

void MapGridCtr::ShowRegularHexagon() {
    // From here on the field itself holds a = k / 5, so 10 becomes 2, while LoadMap tests the
    // undivided value.
    coefficient /= 5;
    GridLines::Table table = GridLines::Hexagons({m_arrRow, m_arrCol, m_array}, coefficient);
    GridLines::ResetSlots(m_lines, table.rows, table.cols);
    for (const GridLines::Line& line : table.lines) CreatLine(line.row, line.col, line.points);
}

void MapGridCtr::CreatLine(int row, int col, const std::vector<glm::vec3>& pos) {
    // The points are relative to the terrain, so its position is added to place the lines in the
    // world.
    const glm::vec3 origin = m_terrian ? m_terrian->object()->position() : glm::vec3(0.0f);
    GridLines::SetLine(m_lines, *gameObject(), {row, col, pos}, origin, gridColor, gridLine);
}
