// The 2D noise the random maps scatter by: in 0..1, the same at the same point, smooth between
// nearby points and spread widely over a field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/PerlinNoise.h"

TEST(PerlinNoise, StaysInItsRangeIsSmoothAndSpreadsOverAField) {
    float low = 1, high = 0, biggestStep = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            const float x = i * 0.05f + 0.013f, y = j * 0.05f + 0.007f;
            const float n = eng::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            low = std::min(low, n);
            high = std::max(high, n);
            biggestStep = std::max(biggestStep, std::fabs(eng::PerlinNoise(x + 0.05f, y) - n));
        }
    }
    EXPECT_LT(low, 0.25f);
    EXPECT_GT(high, 0.75f);
    EXPECT_LT(biggestStep, 0.15f) << "a small step moves the value a little";
    EXPECT_EQ(eng::PerlinNoise(3.7f, 1.2f), eng::PerlinNoise(3.7f, 1.2f));
    for (int k : {0, 1, 7, -3}) EXPECT_FLOAT_EQ(eng::PerlinNoise(float(k), 2.0f), 0.5f);
}
