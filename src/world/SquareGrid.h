#pragma once
// A square cell of the terrain grid: k x k vertices over the cell's samples, 0.1 above them.

#include "world/BaseGrid.h"

class MapGridManager::SquareGrid : public MapGridManager::BaseGrid {
protected:
    void CaculateVertexes() override;
    void CaculateTriangles() override;
};
