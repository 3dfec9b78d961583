#pragma once
// The terrain grid's twin: it loads and draws the same lines over its terrain, without clicks
// or highlights, and writes its messages in Chinese.
//   { "type": "MapGridCtr", "coefficient": 10, "m_meshType": 1 }   on the object with the Terrain

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"
#include "world/GridLines.h"
#include "world/GridShapeType.h"

namespace eng {
class Terrain;
}

class MapGridCtr : public eng::Script {
    ENG_SCRIPT(MapGridCtr, eng::Script)
public:
    static constexpr float MAXDIS = 10000001.0f;

    bool showGrid = true;
    float gridLine = 0.1f;
    glm::vec4 gridColor{1, 0, 0, 1};
    GridLines::Slots m_lines;
    int coefficient = 8;
    eng::Ref<eng::Terrain> m_terrian;
    int m_arrRow = 0, m_arrCol = 0;
    GridLines::Array m_array;
    GridShapeType m_meshType = GridShapeType::Square;
    void VisitFields(eng::FieldVisitor& visitor) override;

    void Awake() override;
    void Start() override;
    void LoadMap();

private:
    void ShowGrid();
    void ShowSquareGird();
    void ShowRegularHexagon();
    void CreatLine(int row, int col, const std::vector<glm::vec3>& pos);
};
