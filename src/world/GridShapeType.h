#pragma once
// The cell shapes of the terrain grid.

enum class GridShapeType { Square = 0, RegularHexagon = 1 };
