#pragma once
// The terrain grid: lines that follow the ground of one terrain, square cells or a honeycomb,
// and a highlight laid 0.1 above the ground over the square cell the player clicks. The cell
// meshes are kept by cell, so a second click on a cell shows its mesh again.
//
// The grid works in the terrain's own space: a click is taken relative to the terrain's
// position, and the lines and the highlight are placed with it, so a terrain anywhere in the
// scene shows its grid on its own ground.
//   { "type": "MapGridManager", "coefficient": 8 }   on the object with the Terrain

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "world/GridLines.h"
#include "world/GridShapeType.h"

namespace eng {
class Terrain;
}

class MapGridManager : public eng::Script {
    ENG_SCRIPT(MapGridManager, eng::Script)
public:
    class IGridShape;
    class BaseGrid;
    class SquareGrid;

    using Key = std::pair<int, int>;  // (row, column)

    static constexpr float MAXDIS = 10000001.0f;
    static eng::Ref<MapGridManager> mIns;

    bool showGrid = true;
    float gridLine = 0.1f;
    glm::vec4 gridColor{1, 0, 0, 1};
    GridLines::Slots m_lines;
    int coefficient = 8;
    eng::Ref<eng::Terrain> m_terrian;
    int m_arrRow = 0, m_arrCol = 0;
    GridLines::Array m_array;
    eng::Ref<eng::Object> m_defaultMesh;
    GridShapeType m_meshType = GridShapeType::Square;
    glm::vec4 m_color{1, 0.92f, 0.016f, 1};
    std::map<int, std::map<int, std::shared_ptr<eng::Mesh>>> meshCaches;
    // Templates give "hexagon": true for the honeycomb.
    void VisitFields(eng::FieldVisitor& visitor) override;

    int ArrRow() const { return m_arrRow; }
    int ArrCol() const { return m_arrCol; }
    const GridLines::Array& Array() const { return m_array; }
    eng::Object* m_mesh();
    const std::shared_ptr<eng::Mesh>& CurrenMesh() const { return currenMesh_; }
    void SetCurrenMesh(std::shared_ptr<eng::Mesh> mesh) { currenMesh_ = std::move(mesh); }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void LoadMap();
    void CreatMesh(glm::vec3 pos);
    Key GetRowColByPos(glm::vec3 pos) const;
    glm::vec3 GetPositionByRw(int row, int col) const;

private:
    void ShowGrid();
    void ShowSquareGird();
    void ShowRegularHexagon();
    void CreatLine(int row, int col, const std::vector<glm::vec3>& pos);
    void DrawMesh(glm::vec3 pos);
    void DrawMeshSteps(glm::vec3 pos);
    std::shared_ptr<eng::Mesh> TryGetMesh(Key rw) const;
    void TryAddMesh(Key rw, std::shared_ptr<eng::Mesh> mesh);
    Key HexagonKey(int rx, int rz, glm::vec3 pos) const;
    glm::vec3 TerrainOrigin() const;

    std::shared_ptr<eng::Mesh> currenMesh_;
};
