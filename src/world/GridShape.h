#pragma once
// A second list of the terrain grid's cell shapes, kept beside GridShapeType; nothing reads it.

enum class GridShape { Square = 0, RegularHexagon = 1 };
