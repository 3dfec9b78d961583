#pragma once
// Smooth 2D noise in 0..1: gradient (Perlin) noise, 0.5 at whole-number points, changing
// gradually between them. The same point always gives the same value.

namespace eng {

float PerlinNoise(float x, float y);

}  // namespace eng
